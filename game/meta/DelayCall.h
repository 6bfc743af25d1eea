#pragma once
// Runs its callbacks once, `delay` seconds of game time after it was enabled (or reset).
#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class DelayCall final : public engine::Component {
 public:
  bool resetOnEnable = true;
  BaseReference<float> delay{0.0f};
  float elapsedTime = 0.0f;
  engine::BoundCallbacks<> onExecute;
  bool executed = false;

  void OnEnable() override {
    if (resetOnEnable) ResetCall();
  }
  void Update() override;
  // Runs the callbacks now, as if the delay had passed (once: not again at its end).
  void ExecuteNow();
  void ResetCall() {
    executed = false;
    elapsedTime = 0.0f;
  }
  std::string TypeName() const override { return "DelayCall"; }
};

}  // namespace Orvn
