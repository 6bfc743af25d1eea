/*
 * Ties the type names used in content to C++ classes: one function fills the asset registry and
 * the flow bridge, the other the task registry. The strings are lookup keys, so renaming one
 * breaks content that still uses the old name.
 */
#include "game/hero/HeroKinds.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/flow/TaskRegistry.h"
#include "game/hero/look/CharacterLookAsset.h"
#include "game/flow/FlowAssetBridge.h"
#include "game/hero/camera/HeroCameraFramings.h"
#include "game/hero/look/SkateLookAsset.h"
#include "game/hero/motor/SpeedIncrement.h"
#include "game/hero/tasks/ApplySpeedIncrement.h"
#include "game/hero/tasks/ResetSpeedIncrement.h"
#include "game/hero/tasks/TouchInputDown.h"

namespace Orvn {

void RegisterHeroKinds(engine::AssetRegistry& registry) {
  // The flow bridge below takes the same string for this class; change both together.
  registry.RegisterKind<SpeedIncrement>("SpeedIncrement");
  // Flow graphs name the speed step by its asset name.
  FlowAssetBridge::RegisterAssetClass<SpeedIncrement>("SpeedIncrement");
  registry.RegisterKind<SkateLookAsset>("SkateLook");
  registry.RegisterKind<CharacterLookAsset>("CharacterLook");
  registry.RegisterKind<HeroCameraFramings>("HeroCameraFramings");
}

void RegisterHeroTasks(engine::flow::TaskRegistry& registry) {
  registry.Register<ApplySpeedIncrement>("Orvn.ApplySpeedIncrement");
  registry.Register<ResetSpeedIncrement>("Orvn.ResetSpeedIncrement");
  // This class is in the global namespace, and its key, unlike the other two, has no Orvn prefix.
  registry.Register<::TouchInputDown>("TouchInputDown");
}

}  // namespace Orvn
