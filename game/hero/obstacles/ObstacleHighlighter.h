#pragma once
// Lights a passed obstacle up and, when animate is set, gives it a little knock down.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/hero/obstacles/IObstacleCompletedHandler.h"

namespace Orvn {

class ObstacleHighlighter : public engine::Component, public IObstacleCompletedHandler {
 public:
  static constexpr const char* kLightTint = "_LightTint";
  static constexpr const char* kAmbientPower = "_AmbientPower";

  engine::Color highlightColor = engine::Colors::white;
  bool animate = true;

  void OnObstacleCompleted() override;
  std::string TypeName() const override { return "ObstacleHighlighter"; }
};

}  // namespace Orvn
