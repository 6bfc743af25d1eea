#pragma once
// Runs one of the hero's states for as long as its node is active: the core's
// entry operation when started, its update every frame, its exit when stopped.
#include "engine/flow/ActionTask.h"
#include "engine/scene/CachedComponent.h"

namespace Orvn {

class CharacterCore;

enum class HeroState { Grounded, Airborne, Dead };

class RunHeroState final : public engine::flow::ActionTask {
 public:
  HeroState State = HeroState::Grounded;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;

 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop() override;

 private:
  CharacterCore* Core();

  engine::CachedComponent<CharacterCore> core_;  // asked every frame
  bool began_ = false;
};

}  // namespace Orvn
