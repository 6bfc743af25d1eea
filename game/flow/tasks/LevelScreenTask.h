#pragma once
// Shows or hides one of a level slot's screens (its main menu, HUD or level-complete
// panel) on the task's UI root, then ends. Each task names its screen and what it does
// with it; a missing level or UI root is logged and the graph goes on.
#include <string>

#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/LevelPorts.h"

namespace Orvn {

class LevelScreenTask : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<ILevelSettings*> Level;
  engine::flow::GraphParameter<bool> Immediate;

  void Bind(engine::flow::ParameterBinder& b) override;

 protected:
  virtual const ScreenReference& Screen(const ILevelSettings& level) const = 0;
  virtual void Apply(engine::UIRoot& root, const ScreenReference& screen) = 0;
  void OnExecute() override;
};

}  // namespace Orvn
