#pragma once
// Hides the level's main menu, at once when Immediate.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/flow/LevelPorts.h"

namespace Orvn {

class HideMainMenu final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Hide Main Menu " + Level.ToString(); }

  engine::flow::GraphParameter<ILevelSettings*> Level;
  engine::flow::GraphParameter<bool> Immediate;

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
