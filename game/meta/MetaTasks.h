#pragma once
// Registers the pacing tasks: "Orvane.OnceADay", "Orvane.SucceedOncePerDay".
#include "engine/flow/TaskRegistry.h"

namespace Orvn {

void RegisterMetaTasks(engine::flow::TaskRegistry& tasks);

}  // namespace Orvn
