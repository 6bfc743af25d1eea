#pragma once
// Shows the level's main menu and hides every other panel, animated; with Immediate the menu
// is also recorded in the navigation history.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/flow/LevelPorts.h"

namespace Orvn {

class ShowMainMenu final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Show Main Menu " + Level.ToString(); }

  engine::flow::GraphParameter<ILevelSettings*> Level;
  engine::flow::GraphParameter<bool> Immediate;

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
