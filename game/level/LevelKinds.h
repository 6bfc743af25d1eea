#pragma once
// Registers the level assets' kinds with a registry and the level tasks with the
// flow-graph task registry, by the names content uses.
#include "engine/assets/AssetRegistry.h"
#include "engine/flow/TaskRegistry.h"

void RegisterLevelKinds(engine::AssetRegistry& registry);
void RegisterLevelTasks(engine::flow::TaskRegistry& registry);
