#pragma once
// Lets the level's end-of-path task drive the hero: it sits next to the hero's core
// and forwards to the core and its motor.
#include "engine/scene/Component.h"
#include "game/hero/core/CharacterCore.h"
#include "game/level/IRunEndHero.h"

namespace Orvn {

class HeroRunEnd : public engine::Component, public IRunEndHero {
 public:
  engine::Ref<CharacterCore> core;

  void GroundedStateBegin() override;
  void SetControllerEnabled(bool enabled) override;
  bool ReachedEndOfSpline() const override;
  void SetMotorEnabled(bool enabled) override;
  void Freeze(bool frozen) override;

  void Awake() override;
  std::string TypeName() const override { return "HeroRunEnd"; }
};

}  // namespace Orvn
