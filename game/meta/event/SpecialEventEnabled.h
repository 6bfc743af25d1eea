#pragma once
// Flow-graph condition: the seasonal event is switched on remotely (B_EVENT_ENABLED).
#include "engine/flow/ConditionTask.h"

namespace Orvane {

class SpecialEventEnabled final : public engine::flow::ConditionTask {
 public:
  std::string Label() const override { return "Special Event Enabled"; }

 protected:
  bool OnCheck() override;
};

}  // namespace Orvane
