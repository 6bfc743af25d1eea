#pragma once
// The seasonal event's asset kinds and flow-graph tasks.
#include "engine/assets/AssetRegistry.h"
#include "engine/flow/TaskRegistry.h"

namespace Orvn {

void RegisterEventKinds(engine::AssetRegistry& registry);
void RegisterEventTasks(engine::flow::TaskRegistry& tasks);

}  // namespace Orvn
