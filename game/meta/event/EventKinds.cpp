/*
 * Makes the seasonal event known by name to two registries, one for assets and one for flow-graph
 * tasks; it only registers and reads no event data.
 */
#include "game/meta/event/EventKinds.h"

#include "game/flow/FlowAssetBridge.h"
#include "game/meta/event/InitializeVDEvent.h"
#include "game/meta/event/SpecialEventEnabled.h"
#include "game/meta/event/UpdateVDGiftProgress.h"
#include "game/meta/event/VDEvent.h"

namespace Orvn {

void RegisterEventKinds(engine::AssetRegistry& registry) {
  registry.RegisterKind<VDGiftCollection>("VDGiftCollection");
  registry.RegisterKind<VDEvent>("VDEvent");
}

void RegisterEventTasks(engine::flow::TaskRegistry& tasks) {
  tasks.Register<Orvane::InitializeVDEvent>("Orvane.InitializeVDEvent");
  tasks.Register<Orvane::SpecialEventEnabled>("Orvane.SpecialEventEnabled");
  tasks.Register<Orvane::UpdateVDGiftProgress>("Orvane.UpdateVDGiftProgress");
  // Graph parameters hold this type too: UpdateVDGiftProgress takes a VDGiftCollection as its
  // gifts.
  FlowAssetBridge::RegisterAssetClass<VDGiftCollection>("VDGiftCollection");
}

}  // namespace Orvn
