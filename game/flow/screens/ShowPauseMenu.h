#pragma once
// The pause button's action: opens the pause notification and, while it is open,
// holds the run (sound muted, the hero's motor and controller off, time stopped).
// Closing it always gives the sound, motor and controller back, also when it did
// not pause, so a run never stays frozen behind a closed screen.
#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UINotification.h"
#include "game/flow/screens/IHeroRunControls.h"

namespace Orvn {

class ShowPauseMenu : public engine::Component {
 public:
  engine::Prefab notificationPrefab;
  bool pauseWhileNotificationIsOpen = true;
  // A component offering IHeroRunControls (the hero's core); none skips the hero.
  engine::Ref<engine::Component> hero;
  // After the pause screen opened, and after it closed and the run goes on.
  engine::BoundCallbacks<> onPaused;
  engine::BoundCallbacks<> onResumed;

  void DoShow();
  bool IsPaused() const { return paused_; }
  std::string TypeName() const override { return "ShowPauseMenu"; }

 private:
  IHeroRunControls* Hero() const;
  void Resume(bool didPause);
  bool paused_ = false;
  engine::Ref<engine::UINotification> open_;
};

}  // namespace Orvn
