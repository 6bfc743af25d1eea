#pragma once
// Shows its pop-up a moment after it is enabled (scene data binds `show` and `hide`),
// or at once when another delayed pop-up appeared moments ago. Disabling it hides the
// pop-up; a wait already running still counts as a delayed show for the pacing but
// shows nothing, and only the latest enabling may show: disabled and enabled again
// during a wait, the pop-up shows once.
#include <cstdint>

#include "engine/core/BoundCallbacks.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Orvn {

class DelayShow final : public engine::Component {
 public:
  engine::BoundCallbacks<> show;
  engine::BoundCallbacks<> hide;
  bool useGlobalSettings = true;
  float delay = 3.0f;
  bool showImmediately = false;

  void OnEnable() override;
  void OnDisable() override;
  void DoShow();
  std::string TypeName() const override { return "DelayShow"; }

 private:
  void StartDelayedShow(float seconds);
  void DelayedShowDue(uint64_t enabling);
  engine::Routine DelayedShowIE(float seconds, uint64_t enabling);
  uint64_t enabling_ = 0;
};

}  // namespace Orvn
