#pragma once
// True once the hero has raised the chosen event since this condition's node became
// active. The answer is held until the node is left, so an event raised in a physics
// step is seen by the graph's next check in the frame that follows.
#include "engine/flow/ConditionTask.h"
#include "engine/scene/Object.h"

namespace Orvn {

class CharacterCore;

enum class HeroEvent {
  ReachedEndOfLevelTrigger,
  ReachedEndOfSpline,
  HitHazard,
  EnterPropulsionPad,
  ExitPropulsionPad,
  Died,
  Revived,
};

class CheckHeroEvent final : public engine::flow::ConditionTask {
 public:
  HeroEvent Event = HeroEvent::HitHazard;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;

 protected:
  bool OnCheck() override { return raised_; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Raised();
  engine::Ref<CharacterCore> core_;
  int listener_ = 0;
  bool raised_ = false;
};

}  // namespace Orvn
