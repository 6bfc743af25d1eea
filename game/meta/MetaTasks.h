#pragma once
// Registers the meta features' tasks (pacing: "Orvane.OnceADay", "Orvane.SucceedOncePerDay";
// the seasonal event's "Orvane." tasks; the tournament's and the milestones' "Orvn." tasks) and their
// asset kinds.
#include "engine/assets/AssetRegistry.h"
#include "engine/flow/TaskRegistry.h"

namespace Orvn {

void RegisterMetaTasks(engine::flow::TaskRegistry& tasks);
void RegisterMetaKinds(engine::AssetRegistry& registry);

}  // namespace Orvn
