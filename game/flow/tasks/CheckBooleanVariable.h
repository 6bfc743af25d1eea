#pragma once
// A equals B for bools; B is the constant true unless content binds it.
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"

class CheckBooleanVariable final : public engine::flow::ConditionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return valueA.ToString() + " == " + valueB.ToString(); }

  engine::flow::GraphParameter<bool> valueA;
  engine::flow::GraphParameter<bool> valueB = true;

 protected:
  bool OnCheck() override { return valueA.Get() == valueB.Get(); }
};
