#pragma once
// Opens the level-complete panel (run on its LevelCompletedView): prepares the
// variant of the level's type, shows the panel, then - when a multiplier above 1
// was won - shows it and counts the run's gems up, and finally reveals the unlock
// notifications, the no-ads offer, the multiply offer and the continue button.
// Ends when everything is revealed. Its agent's view is used, else the first
// screen of the main UI root that carries one.
#include "engine/assets/DataAsset.h"
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "game/flow/LevelPorts.h"

namespace Orvn {
class LevelCompletedView;
}

class ShowLevelCompletePanel final : public engine::flow::ActionTask {
 public:
  static constexpr float kBeforeMultiplier = 0.5f;
  static constexpr float kBeforeCounting = 0.25f;
  static constexpr float kCounting = 1.1f;

  // The finished level's settings; their level type picks the panel's variant.
  engine::flow::GraphParameter<Orvn::ILevelSettings*> currentLevel;
  // The level type to use without settings (GemRush 0, Obstacles 1, Race 2, Endless 3).
  engine::flow::GraphParameter<int> levelType;
  engine::flow::GraphParameter<engine::DataAsset*> multiplyCurrencyOffer;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Show Level Complete Panel " + levelType.ToString(); }

 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop() override;

 private:
  engine::Ref<Orvn::LevelCompletedView> view_;
  engine::RoutineHandle routine_;
  std::shared_ptr<bool> done_;
};
