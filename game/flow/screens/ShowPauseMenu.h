#pragma once
// The pause button's action: opens the pause notification and, while it is open,
// holds the run (sound muted, the hero's motor and controller off, time stopped).
//
// The notification offers Resume, Restart and Home. Resume counts down (3, 2, 1 in
// unscaled time, the run still held) and then gives back what the pause took: the
// player's stored sound and haptics choices (a player who switched sound off keeps
// it off) and the motor and controller as they were (a revived hero that stands
// until the first touch still stands). Restart and Home give back the sound and the
// time but leave the hero held: the flow graph takes it from there (onLeave).
// Without pauseWhileNotificationIsOpen nothing was held, and closing enables the
// motor and controller, so a run never stays frozen behind a closed screen.
#include <functional>
#include <string>

#include "engine/core/BoundCallbacks.h"

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "engine/ui/UINotification.h"
#include "game/flow/screens/IHeroRunControls.h"

namespace Orvn {

class ShowPauseMenu : public engine::Component {
 public:
  static constexpr const char* kRestartEvent = "Restart";
  static constexpr const char* kHomeEvent = "Home";

  engine::Prefab notificationPrefab;
  bool pauseWhileNotificationIsOpen = true;
  // A component offering IHeroRunControls (the hero's core); none skips the hero.
  engine::Ref<engine::Component> hero;
  // Shows the resume countdown; none resumes at once.
  engine::Ref<engine::Label> countdownLabel;
  float resumeCountdownSeconds = 3.0f;
  // The pause button: the run may be paused while it can be pressed.
  engine::Ref<engine::Component> pauseButton;
  // Restart or Home was pressed (the event's name).
  std::function<void(const std::string&)> onLeave;
  // After the pause screen opened, and when the player chose to resume.
  engine::BoundCallbacks<> onPaused;
  engine::BoundCallbacks<> onResumed;

  void DoShow();
  // Pauses when the run can be paused now (its button shows, no pause open).
  bool TryPause();
  // The Resume button: closes the screen and counts down.
  void Resume();
  void Leave(const std::string& eventName);

  bool IsPaused() const { return paused_; }
  bool IsOpen() const { return static_cast<bool>(open_); }
  bool IsCountingDown() const { return countdown_ > 0.0f; }

  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDisable() override;
  std::string TypeName() const override { return "ShowPauseMenu"; }

 private:
  IHeroRunControls* Hero() const;
  void WireButtons(engine::UINotification& n);
  void Close();
  void GiveBack(bool heroToo);
  void ShowCountdown();

  bool paused_ = false;
  bool motorWas_ = true;
  bool controllerWas_ = true;
  float countdown_ = 0.0f;
  engine::Ref<engine::UINotification> open_;
};

}  // namespace Orvn
