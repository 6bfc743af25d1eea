/*
 * Ties the type names used in content to C++ types: data assets in one function, flow-graph tasks
 * in the other. Both only fill the registry they are given.
 */
#include "game/level/LevelKinds.h"

#include "game/level/CalculateDistanceTravelled.h"
#include "game/level/Collectable.h"
#include "game/level/LevelSegmentCoreCollection.h"
#include "game/level/LevelSettings.h"
#include "game/level/ReachedEndOfSpline.h"

void RegisterLevelKinds(engine::AssetRegistry& registry) {
  // Content finds a type by the string, so renaming a class must leave its string as it is.
  registry.RegisterKind<LevelSettings>("LevelSettings");
  registry.RegisterKind<LevelSettingsCollection>("LevelSettingsCollection");
  registry.RegisterKind<LevelSettingsVariable>("LevelSettingsVariable");
  registry.RegisterKind<LevelGeneratorVariable>("LevelGeneratorVariable");
  registry.RegisterKind<CollectableCollection>("CollectableCollection");
  registry.RegisterKind<LevelSegmentCoreCollection>("LevelSegmentCoreCollection");
}

void RegisterLevelTasks(engine::flow::TaskRegistry& registry) {
  registry.Register<Orvn::CalculateDistanceTravelled>("Orvn.CalculateDistanceTravelled");
  registry.Register<Orvn::ReachedEndOfSpline>("Orvn.ReachedEndOfSpline");
}
