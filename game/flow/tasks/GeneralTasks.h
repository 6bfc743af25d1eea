#pragma once
// Registers the game's general-purpose flow-graph tasks (variables, timing,
// events, pacing) under the names content uses for them.
namespace engine::flow {
class TaskRegistry;
}

namespace Orvn {

void RegisterGeneralTasks(engine::flow::TaskRegistry& registry);

}  // namespace Orvn
