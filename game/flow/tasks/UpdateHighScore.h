#pragma once
// Raises the tournament high score to the last run's distance when that is greater.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

namespace Orvn {

class UpdateHighScore final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override {
    return "Update High Score " + tournamentHighScore.ToString() + " from " + lastRunDistance.ToString();
  }

  engine::flow::GraphParameter<int> lastRunDistance;
  engine::flow::GraphParameter<int> tournamentHighScore;

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
