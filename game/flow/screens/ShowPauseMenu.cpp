#include "game/flow/screens/ShowPauseMenu.h"

#include "engine/audio/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIRoot.h"

namespace Orvn {

IHeroRunControls* ShowPauseMenu::Hero() const { return dynamic_cast<IHeroRunControls*>(hero.Get()); }

void ShowPauseMenu::DoShow() {
  engine::UIRoot* root = gameObject().GetComponentInParent<engine::UIRoot>();
  if (!root) root = engine::UIRoot::Main();
  if (!root || !notificationPrefab) {
    LogWarning(!root ? "no UI root to show the pause screen on" : "no pause notification template");
    return;
  }
  // A second press while the screen is open would stack a second pause that the first close undoes.
  if (open_) return;
  const bool pause = pauseWhileNotificationIsOpen;
  if (pause) {
    engine::AudioManager::Instance().MuteEverything();
    if (IHeroRunControls* h = Hero()) {
      h->SetMotorEnabled(false);
      h->DisableController();
    }
    engine::Time::SetTimeScale(0.0f);
    paused_ = true;
  }
  engine::UINotification& n =
      root->ShowNotification(notificationPrefab, engine::NotificationOptions{.duration = 0.0f, .queued = false});
  open_ = &n;
  engine::Ref<ShowPauseMenu> self(this);
  n.onHidden.Add([self, pause] {
    if (ShowPauseMenu* s = self.Get()) s->Resume(pause);
  });
  onPaused.Invoke();
}

void ShowPauseMenu::Resume(bool didPause) {
  engine::AudioManager::Instance().UnmuteEverything();
  if (IHeroRunControls* h = Hero()) {
    h->EnableController();
    h->SetMotorEnabled(true);
  }
  if (didPause) engine::Time::SetTimeScale(1.0f);
  paused_ = false;
  open_.Reset();
  onResumed.Invoke();
}

}  // namespace Orvn
