/*
 * Keeps a label's font in step with the language by holding a localization listener between enable
 * and disable.
 */
#include "game/core/FontLocalizer.h"

#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"

namespace Orvn {

void FontLocalizer::Awake() {
  if (!tmp) tmp = gameObject().GetComponent<engine::Label>();
}

void FontLocalizer::OnEnable() {
  Refresh();
  token_ = engine::Localization::AddListener([this] { Refresh(); });
}

void FontLocalizer::OnDisable() {
  engine::Localization::RemoveListener(token_);
  token_ = 0;
}

void FontLocalizer::Refresh() {
  engine::Label* label = tmp.Get();
  // With no label or an empty font term, the label keeps the font it has.
  if (!label || fontName.empty()) return;
  label->fontName = engine::Localization::GetTranslatedFont(fontName);
}

}  // namespace Orvn
