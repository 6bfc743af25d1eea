#pragma once
// Condition: true for the rest of the frame in which the graph received the
// named event (FlowGraph::SendEvent), while its node is active.
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"

namespace engine::flow {

class CheckGraphEvent final : public ConditionTask {
 public:
  void Bind(ParameterBinder& b) override;
  std::string Label() const override;

  GraphParameter<std::string> eventName;

 protected:
  bool OnCheck() override { return false; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener_ = 0;
};

}  // namespace engine::flow
