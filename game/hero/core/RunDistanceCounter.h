#pragma once
// Counts how far the hero has come along the run, in player units (world length x 0.2),
// into the run's distance variable, which the loader sets back to 0 at every level load.
// The distance is along the segments the hero has entered (each one's path length, then the
// part of the one it is on), and only the farthest point reached counts: a revive that puts
// the hero back at the start of its segment does not count that stretch twice, and an
// endless run's segments may come and go behind it.
#include <cstdint>

#include "engine/levelgen/LevelGenerator.h"
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class CharacterCore;

class RunDistanceCounter final : public engine::Component {
 public:
  static constexpr double kPlayerUnitsPerWorldUnit = 0.2;

  engine::Ref<CharacterCore> core;
  BaseReference<int> outDistance{0};

  void Update() override;
  std::string TypeName() const override { return "RunDistanceCounter"; }

 private:
  void Restart();
  engine::Ref<engine::LevelGenerator> generator_;
  int entered_ = -1;          // running index of the farthest segment entered
  double enteredStart_ = 0.0;  // world length of the run up to that segment's start
  double farthest_ = 0.0;
  int written_ = 0;
};

}  // namespace Orvn
