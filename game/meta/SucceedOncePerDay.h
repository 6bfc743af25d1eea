#pragma once
// Flow-graph action: succeeds, storing today, on a calendar day later than the stored
// one; fails on the same day or when the date went backwards.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/core/UDateTime.h"
#include "game/core/UDateTimeGraphValue.h"

namespace Orvane {

class SucceedOncePerDay final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<Orvn::UDateTime> LastExecuteDate;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Succeed Once Per Day " + LastExecuteDate.ToString(); }

 protected:
  void OnExecute() override;
};

}  // namespace Orvane
