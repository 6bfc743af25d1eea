#pragma once
// Succeeds on every n-th check, n walking through SuccessIntervals and then
// staying on the last one: intervals 1, 3, 5 pass on checks 1, 4, 9, 14, 19...
// With no intervals it never passes (and says so once).
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"

class IntervalSuccess final : public engine::flow::ConditionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Interval Success " + SuccessIntervals.ToString(); }

  engine::flow::GraphParameter<int> CurrentAttempt;
  engine::flow::GraphParameter<int> CurrentIntervalIndex;
  engine::flow::GraphParameter<std::vector<int>> SuccessIntervals;

 protected:
  bool OnCheck() override;

 private:
  bool warned_ = false;
};
