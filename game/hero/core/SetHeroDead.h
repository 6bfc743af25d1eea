#pragma once
// Marks the hero dead or alive (the core's IsDead, a shared variable others watch).
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

namespace Orvn {

class SetHeroDead final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<bool> Value{true};

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
