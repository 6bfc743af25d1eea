#pragma once
// Paces delayed pop-ups: remembers when one last appeared, so a pop-up enabled soon
// after another is shown at once instead of making the player wait again. The waits
// run here, on the game hub, so they go on while the pop-up itself is disabled.
#include <functional>

#include "engine/assets/FieldReader.h"
#include "engine/routine/Routine.h"
#include "game/flow/SingletonComponent.h"

namespace Orvn {

class DelayShowController final : public SingletonComponent<DelayShowController> {
 public:
  struct Settings {
    float showDelay = 3.0f;
    float minTimeBetweenDelayedShows = 5.0f;
    void Read(engine::FieldReader& r) {
      r.Optional("showDelay", showDelay);
      r.Optional("minTimeBetweenDelayedShows", minTimeBetweenDelayedShows);
      if (showDelay < 0.0f) r.Fail(r.Path("showDelay"), "seconds, 0 or more");
      if (minTimeBetweenDelayedShows < 0.0f) r.Fail(r.Path("minTimeBetweenDelayedShows"), "seconds, 0 or more");
    }
  };

  // Game time of the last delayed show; 0 at start.
  float timeSinceLastDelayedShow = 0.0f;

  // The game settings' record; the defaults without settings.
  static const Settings& CurrentSettings();
  float GlobalShowDelay() const { return CurrentSettings().showDelay; }
  bool ForceShowImmediately() const;
  void ShowDelayedTriggered();
  // Runs `then` after `seconds` of game time, on this component's routines.
  void After(float seconds, std::function<void()> then);
  std::string TypeName() const override { return "DelayShowController"; }

 private:
  engine::Routine AfterIE(float seconds, std::function<void()> then);
};

}  // namespace Orvn
