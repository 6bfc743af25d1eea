/*
 * Shows the countdown to the next feature. The asset is kept, but the player's level is read at
 * each RefreshView, so call that again after the level changes.
 */
#include "game/shop/unlocks/NextUnlockView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "game/core/LocalizedText.h"
#include "game/level/UnlockAsset.h"

namespace Orvn {

// 0 and 1 share the first term: a feature at level 5 gives 1 at level 4 and 2, the other term, at
// level 3.
std::string NextUnlockView::Text(int levels) {
  return Translated(levels < 2 ? "NEXT_UNLOCK_IN_ONE" : "NEXT_UNLOCK_IN", std::to_string(levels));
}

void NextUnlockView::NextUnlock(const UnlockAsset* unlock) {
  nextUnlock_ = unlock;
  RefreshView();
}

void NextUnlockView::RefreshView() {
  engine::Label* label = nextUnlockText.Get();
  if (!label) return;
  // The label's parent is switched rather than the label, so everything beside the text hides with
  // it.
  engine::Transform* parent = label->transform().parent();
  if (parent) parent->gameObject().SetActive(nextUnlock_ != nullptr);
  if (!nextUnlock_) return;
  // A feature already behind the player is no countdown: never fewer than 0 levels.
  const int levels = std::max(0, nextUnlock_->UnlockedAtLevel() - currentLevel.Value());
  label->SetText(Text(levels));
}

}  // namespace Orvn
