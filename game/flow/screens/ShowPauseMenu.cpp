#include "game/flow/screens/ShowPauseMenu.h"

#include <cmath>

#include "engine/audio/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/InGameSettings.h"
#include "game/flow/screens/ScreenLayouts.h"

namespace Orvn {

namespace {

engine::Button* FindButton(engine::GameObject& root, const char* name) {
  if (root.name() == name) return root.GetComponent<engine::Button>();
  for (engine::Transform* child : root.transform().children())
    if (engine::Button* b = FindButton(child->gameObject(), name)) return b;
  return nullptr;
}

}  // namespace

IHeroRunControls* ShowPauseMenu::Hero() const { return dynamic_cast<IHeroRunControls*>(hero.Get()); }

bool ShowPauseMenu::TryPause() {
  if (open_) return false;
  engine::Component* button = pauseButton.Get();
  if (!button || !button->isActiveAndEnabled()) return false;
  // The HUD on its way out (a death, the level's end) is no run to pause.
  if (auto* hud = gameObject().GetComponentInParent<engine::UIElement>();
      hud && hud->state() == engine::UIElementState::Hiding)
    return false;
  DoShow();
  return static_cast<bool>(open_);
}

void ShowPauseMenu::DoShow() {
  engine::UIRoot* root = gameObject().GetComponentInParent<engine::UIRoot>();
  if (!root) root = engine::UIRoot::Main();
  if (!root || !notificationPrefab) {
    LogWarning(!root ? "no UI root to show the pause screen on" : "no pause notification template");
    return;
  }
  // A second press while the screen is open would stack a second pause that the first close undoes.
  if (open_) return;
  if (countdown_ > 0.0f) {
    // Paused again during the countdown: the run is still held as the first pause left it.
    countdown_ = 0.0f;
    if (engine::Label* l = countdownLabel.Get()) l->gameObject().SetActive(false);
  } else if (pauseWhileNotificationIsOpen) {
    engine::AudioManager::Instance().MuteEverything();
    if (IHeroRunControls* h = Hero()) {
      motorWas_ = h->IsMotorEnabled();
      controllerWas_ = h->IsControllerEnabled();
      h->SetMotorEnabled(false);
      h->DisableController();
    }
    engine::Time::SetTimeScale(0.0f);
    paused_ = true;
  }
  engine::UINotification& n =
      root->ShowNotification(notificationPrefab, engine::NotificationOptions{.duration = 0.0f, .queued = false});
  open_ = &n;
  WireButtons(n);
  engine::Ref<ShowPauseMenu> self(this);
  n.onHidden.Add([self] {
    // Closed some other way than its buttons (taken down with the screens): the run goes on.
    if (ShowPauseMenu* s = self.Get(); s && s->open_) {
      s->open_.Reset();
      s->GiveBack(true);
    }
  });
  onPaused.Invoke();
}

void ShowPauseMenu::WireButtons(engine::UINotification& n) {
  engine::Ref<ShowPauseMenu> self(this);
  if (engine::Button* b = FindButton(n.gameObject(), ScreenNames::kResumeButton))
    b->onClick.Add([self] {
      if (ShowPauseMenu* s = self.Get()) s->Resume();
    });
  const std::pair<const char*, const char*> leaving[] = {{ScreenNames::kRestartButton, kRestartEvent},
                                                         {ScreenNames::kHomeButton, kHomeEvent}};
  for (const auto& [name, event] : leaving)
    if (engine::Button* b = FindButton(n.gameObject(), name))
      b->onClick.Add([self, e = std::string(event)] {
        if (ShowPauseMenu* s = self.Get()) s->Leave(e);
      });
}

void ShowPauseMenu::Close() {
  engine::UINotification* n = open_.Get();
  open_.Reset();
  if (n) n->Close();
}

void ShowPauseMenu::Resume() {
  if (!open_) return;
  Close();
  onResumed.Invoke();
  if (paused_ && countdownLabel && resumeCountdownSeconds > 0.0f) {
    countdown_ = resumeCountdownSeconds;
    ShowCountdown();
  } else {
    GiveBack(true);
  }
}

void ShowPauseMenu::Leave(const std::string& eventName) {
  if (!open_) return;
  Close();
  GiveBack(false);
  if (onLeave) onLeave(eventName);
}

void ShowPauseMenu::GiveBack(bool heroToo) {
  // The player's own choices, not "everything on": sound switched off stays off.
  InGameSettings::ApplyStoredChoices();
  if (IHeroRunControls* h = Hero(); h && heroToo) {
    const bool motor = !paused_ || motorWas_;
    const bool controller = !paused_ || controllerWas_;
    if (controller)
      h->EnableController();
    else
      h->DisableController();
    h->SetMotorEnabled(motor);
  }
  if (paused_) engine::Time::SetTimeScale(1.0f);
  paused_ = false;
  countdown_ = 0.0f;
  if (engine::Label* l = countdownLabel.Get()) l->gameObject().SetActive(false);
}

void ShowPauseMenu::ShowCountdown() {
  engine::Label* l = countdownLabel.Get();
  if (!l) return;
  l->SetText(std::to_string(static_cast<int>(std::ceil(countdown_))));
  l->gameObject().SetActive(true);
}

void ShowPauseMenu::Update() {
  if (countdown_ <= 0.0f) return;
  // Time is stopped while the run is held: the countdown runs on unscaled time.
  countdown_ -= engine::Time::unscaledDeltaTime();
  if (countdown_ > 0.0f)
    ShowCountdown();
  else
    GiveBack(true);
}

void ShowPauseMenu::OnApplicationFocus(bool focused) {
  if (!focused) TryPause();
}

void ShowPauseMenu::OnDisable() {
  // The screens changed under a countdown: nothing is left to count down to.
  if (countdown_ > 0.0f) GiveBack(true);
}

}  // namespace Orvn
