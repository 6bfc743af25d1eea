#pragma once
// Hides the level's HUD, at once when Immediate.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/flow/LevelPorts.h"

namespace Orvn {

class HideLevelHud final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Hide Level HUD " + Level.ToString(); }

  engine::flow::GraphParameter<ILevelSettings*> Level;
  engine::flow::GraphParameter<bool> Immediate;

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
