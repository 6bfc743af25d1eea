#pragma once
// Registers the flow-graph tasks of the screens and the end of a level.
namespace engine::flow {
class TaskRegistry;
}

namespace Orvn {

void RegisterScreenTasks(engine::flow::TaskRegistry& registry);

}  // namespace Orvn
