#pragma once
// Registers the hero's asset kinds and flow-graph tasks under the names content uses.
namespace engine {
class AssetRegistry;
}
namespace engine::flow {
class TaskRegistry;
}

namespace Orvn {

void RegisterHeroKinds(engine::AssetRegistry& registry);
void RegisterHeroTasks(engine::flow::TaskRegistry& registry);

}  // namespace Orvn
