#pragma once
// Counts how far the hero rides, in player units (world length x 0.2), into the run's
// distance variable, which the loader sets back to 0 at every level load. Only a living
// hero's moves count, and a move longer than `maxStep` in one frame is a jump of the hero
// (a reset or a revive at a segment's start), not riding.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class CharacterCore;

class RunDistanceCounter final : public engine::Component {
 public:
  static constexpr double kPlayerUnitsPerWorldUnit = 0.2;

  engine::Ref<CharacterCore> core;
  BaseReference<int> outDistance{0};
  float maxStep = 5.0f;

  void OnEnable() override;
  void Update() override;
  std::string TypeName() const override { return "RunDistanceCounter"; }

 private:
  engine::Vector3 last_{0.0f};
  double total_ = 0.0;
  int written_ = 0;
};

}  // namespace Orvn
