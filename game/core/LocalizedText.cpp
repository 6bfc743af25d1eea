/*
 * Looks up a term in the current language, fills its pattern when an argument is given, and writes
 * the result to the label.
 */
#include "game/core/LocalizedText.h"

#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "game/core/TextFormatter.h"

namespace Orvn {

std::string Translated(std::string_view term) { return engine::Localization::GetTranslation(term); }

std::string Translated(std::string_view term, std::string_view arg) {
  return ApplyTextPattern(engine::Localization::GetTranslation(term), arg);
}

void LocalizedText::Awake() {
  if (!label) label = gameObject().GetComponent<engine::Label>();
}

void LocalizedText::OnEnable() {
  Refresh();
  token_ = engine::Localization::AddListener([this] { Refresh(); });
}

void LocalizedText::OnDisable() {
  engine::Localization::RemoveListener(token_);
  token_ = 0;
}

// Changing term or arg does not repaint the label by itself; call this afterwards. With no label
// or an empty term the old text stays.
void LocalizedText::Refresh() {
  engine::Label* l = label.Get();
  if (!l || term.empty()) return;
  l->SetText(arg.empty() ? Translated(term) : Translated(term, arg));
}

}  // namespace Orvn
