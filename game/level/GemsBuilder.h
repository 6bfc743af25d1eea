#pragma once
// A segment builder that lays a gem on each of its child markers, from the third
// level on, on segments past the first few, with a chance. A test build places them
// always.
#include <cstdint>

#include "engine/levelgen/SegmentBuilder.h"
#include "engine/scene/Prefab.h"
#include "game/core/BaseReference.h"
#include "game/core/Randomizer.h"
#include "game/level/LevelSettings.h"

class GemsBuilder : public engine::SegmentBuilder {
 public:
  const engine::Prefab* gemPrefab = nullptr;
  float chanceToSpawn = 0.5f;
  Orvn::BaseReference<int32_t> currentLevel{1};
  // The level randomizer; none draws from the global one (the level is then not reproducible).
  Randomizer* randomizer = nullptr;
  LevelSettingsReference currentLevelSettings;
  int32_t noSpawnBeforeSegmentIndex = 2;

  int32_t GemsSpawned() const { return gemsSpawned_; }

  // Whether building takes a draw from the randomizer at this level: it does on every
  // segment from the third level on (whatever its index), never in a test build. Whoever
  // replays a level's draws without building it must take the same ones.
  static bool DrawsAt(int32_t level, bool testMode) { return !testMode && level > 2; }

  void Build() override;

 private:
  int32_t gemsSpawned_ = 0;
};
