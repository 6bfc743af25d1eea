/*
 * Starts the claim on the first visible panel, then polls a shared flag on each update until the
 * payment's callback has set it.
 */
#include "game/hero/eol/PlayLevelCompleteClaimGemsAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "game/hero/eol/LevelCompletedView.h"

void PlayLevelCompleteClaimGemsAnimation::OnExecute() {
  Orvn::LevelCompletedView* view = nullptr;
  if (engine::UIRoot* root = engine::UIRoot::Main())
    for (engine::UIElement* e : root->Elements())
      if (e->IsVisible())
        if ((view = e->gameObject().GetComponent<Orvn::LevelCompletedView>())) break;
  if (!view) {
    EndAction(true);
    return;
  }
  // The callback shares ownership of the flag, so a payment finishing after OnStop still writes to
  // live memory.
  auto paid = std::make_shared<bool>(false);
  paid_ = paid;
  view->PlayClaimCollectedAnimation([paid] { *paid = true; });
}

void PlayLevelCompleteClaimGemsAnimation::OnUpdate() {
  if (paid_ && *paid_) EndAction(true);
}
