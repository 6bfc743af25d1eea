#pragma once
// Registers the game's general-purpose flow-graph tasks (variables, timing,
// events, pacing) under the names content uses for them.
namespace engine::flow {
class TaskRegistry;
}

namespace Orvn {

// Also teaches the graphs the asset kinds and object classes these tasks take.
void RegisterGeneralTasks(engine::flow::TaskRegistry& registry);
// The asset kinds and object classes alone (safe to call again).
void RegisterFlowObjectKinds();

}  // namespace Orvn
