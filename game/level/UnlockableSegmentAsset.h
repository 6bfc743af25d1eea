#pragma once
// A segment kind: one kind of stretch with its interchangeable templates, its weight
// in the choice among kinds, its shape flags and the features it waits for.
#include <cstdint>
#include <string>
#include <vector>

#include "game/level/LevelSegmentAsset.h"
#include "game/services/OldRemoteValues.h"

class Randomizer;
class UnlockAsset;

enum class CornerDirection : int32_t { Left = 0, Right = 1 };

class UnlockableSegmentAsset {
 public:
  std::string name;  // asset name, one of UnlockableSegmentNames
  bool isEnabled = true;
  int32_t spawnChanceWeight = 0;
  bool isCorner = false;
  CornerDirection direction = CornerDirection::Left;
  bool isJump = false;
  bool limitedSpawnCount = false;
  int32_t spawnCountLimit = 0;
  bool preventRepeats = false;
  bool requiresUnlocks = false;
  std::vector<const UnlockAsset*> requiredUnlocks;
  std::vector<LevelSegmentAsset> segmentRepresentations;

  // Off when switched off; else on when new obstacles are enabled, or when at least one
  // template is not a new one.
  bool IsEnabled() const { return IsEnabled(OldRemoteValues::OBSTACLES_ENABLE_NEW); }
  bool IsEnabled(bool newObstaclesEnabled) const;
  // Every required feature is unlocked at `currentLevel` (always, without requirements).
  bool IsUnlocked(int32_t currentLevel) const;
  // Unlocked, and some required feature unlocks on exactly this level.
  bool IsUnlockedThisLevel(int32_t currentLevel) const;

  // A weighted choice (one draw) among the templates by spawnWeight, leaving out new
  // ones unless new obstacles are enabled. Null when none can be chosen.
  const LevelSegmentAsset* PickRandomSegment(Randomizer& randomizer) const {
    return PickRandomSegment(randomizer, OldRemoteValues::OBSTACLES_ENABLE_NEW);
  }
  const LevelSegmentAsset* PickRandomSegment(Randomizer& randomizer, bool newObstaclesEnabled) const;

  bool IsCorner() const { return isCorner; }
  bool IsJump() const { return isJump; }
  CornerDirection Direction() const { return direction; }
  int32_t SpawnChanceWeight() const { return spawnChanceWeight; }
  bool LimitedSpawnCount() const { return limitedSpawnCount; }
  int32_t SpawnCountLimit() const { return spawnCountLimit; }
  bool PreventRepeats() const { return preventRepeats; }
  bool RequiresUnlocks() const { return requiresUnlocks; }
  const std::vector<const UnlockAsset*>& RequiredUnlocks() const { return requiredUnlocks; }
  const std::vector<LevelSegmentAsset>& SegmentRepresentations() const { return segmentRepresentations; }
};
