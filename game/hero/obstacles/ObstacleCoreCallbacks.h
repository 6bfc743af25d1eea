#pragma once
#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"
#include "game/hero/obstacles/IObstacleCompletedHandler.h"

namespace Orvn {

// Calls what scene data bound when its obstacle is passed.
class ObstacleCoreCallbacks : public engine::Component, public IObstacleCompletedHandler {
 public:
  engine::BoundCallbacks<> onObstacleCompleted;
  void OnObstacleCompleted() override {
    if (onObstacleCompleted) onObstacleCompleted.Invoke();
  }
  std::string TypeName() const override { return "ObstacleCoreCallbacks"; }
};

}  // namespace Orvn
