#include "game/core/LocalizedText.h"

#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"

namespace Orvn {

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

void LocalizedText::Refresh() {
  engine::Label* l = label.Get();
  if (!l || term.empty()) return;
  l->SetText(engine::Localization::GetTranslation(term));
}

}  // namespace Orvn
