#pragma once
// Shows one panel by name over whatever shows now (a pop-up over the menu), then ends.
// A missing panel or UI root is logged and the graph goes on.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

namespace Orvn {

class ShowScreen final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<std::string> screenName;
  engine::flow::GraphParameter<std::string> categoryName;  // empty: "Screens"
  engine::flow::GraphParameter<bool> Immediate;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Show Screen " + screenName.ToString(); }

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
