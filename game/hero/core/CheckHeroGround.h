#pragma once
// What is under the hero's skates: ground under both (Grounded), a ramp under one
// (OnRamp), or ground under both while not rising (Landing: a hero launched off a
// pad still touches it on the way up, and that is no landing), or a track that holds
// the hero where no downward cast can see it (HeldByTrack: a loop's upper part).
#include "engine/flow/ConditionTask.h"
#include "engine/scene/CachedComponent.h"

namespace Orvn {

class CharacterCore;

enum class HeroGroundCheck { Grounded, OnRamp, Landing, HeldByTrack };

class CheckHeroGround final : public engine::flow::ConditionTask {
 public:
  HeroGroundCheck Check = HeroGroundCheck::Grounded;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;

 protected:
  bool OnCheck() override;

 private:
  engine::CachedComponent<CharacterCore> core_;  // asked every frame
};

}  // namespace Orvn
