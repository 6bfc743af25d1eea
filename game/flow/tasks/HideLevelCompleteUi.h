#pragma once
// Hides the level's level-complete panel once its gems are claimed, at once when Immediate.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/flow/LevelPorts.h"

namespace Orvn {

class HideLevelCompleteUi final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Hide Level Complete " + Level.ToString(); }

  engine::flow::GraphParameter<ILevelSettings*> Level;
  engine::flow::GraphParameter<bool> Immediate;

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
