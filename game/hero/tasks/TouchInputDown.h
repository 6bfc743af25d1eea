#pragma once
// True while at least one finger is on the screen.
#include "engine/flow/ConditionTask.h"

class TouchInputDown final : public engine::flow::ConditionTask {
 protected:
  bool OnCheck() override;
};
