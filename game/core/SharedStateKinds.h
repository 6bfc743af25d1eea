#pragma once
// Registers the shared-state asset kinds with a registry, by the names content uses.
#include "engine/assets/AssetRegistry.h"

namespace Orvn {

void RegisterSharedStateKinds(engine::AssetRegistry& registry);

}  // namespace Orvn
