#pragma once
// Loads a level through the level loader of the graph's object (else the game
// controller's) and ends when the loader reports it loaded. The graph counts
// levels from 1, the loader from 0.
#include <memory>

#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/flow/LevelPorts.h"

namespace Brackle {

class GenerateNewLevel final : public engine::flow::ActionTask {
 public:
  ~GenerateNewLevel() override;
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Generate level " + LevelIndex.ToString(); }

  engine::flow::GraphParameter<Orvn::ILevelSettings*> LevelSettings;
  engine::flow::GraphParameter<int> LevelIndex = 1;

 protected:
  void OnExecute() override;
  void OnStop() override;

 private:
  Orvn::ILevelLoader* FindLoader() const;
  // Cleared when the run ends, so a late answer of the loader ends nothing.
  std::shared_ptr<bool> waiting_;
};

}  // namespace Brackle
