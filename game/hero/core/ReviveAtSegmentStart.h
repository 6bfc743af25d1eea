#pragma once
// Revives the hero at the start of the segment on which it died (the core's Revive).
#include "engine/flow/ActionTask.h"

namespace Orvn {

class ReviveAtSegmentStart final : public engine::flow::ActionTask {
 protected:
  void OnExecute() override;
};

}  // namespace Orvn
