#pragma once
// Registers the tasks of the hero's flow graph under the names content uses.
namespace engine::flow {
class TaskRegistry;
}

namespace Orvn {

void RegisterHeroCoreTasks(engine::flow::TaskRegistry& registry);

}  // namespace Orvn
