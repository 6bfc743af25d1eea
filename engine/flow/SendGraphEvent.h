#pragma once
// Action: sends a named event to its graph's whole tree and ends at once.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

namespace engine::flow {

class SendGraphEvent final : public ActionTask {
 public:
  void Bind(ParameterBinder& b) override;
  std::string Label() const override { return "Send Event [" + eventName.ToString() + "]"; }

  GraphParameter<std::string> eventName;

 protected:
  void OnExecute() override;
};

}  // namespace engine::flow
