/*
 * Maps the player's level number to a slot of the repeating list and keeps the stored world index
 * in step with it. Awake computes the index once, and later level changes go through the
 * CurrentLevel setter.
 */
#include "game/level/LevelSystem.h"

#include <cmath>

#include "engine/math/Math.h"

void LevelSystem::Awake() { currentWorldIndex.Value(WorldIndexOf(CurrentLevel(), SegmentsPerLevel())); }

void LevelSystem::CurrentLevel(int32_t level) {
  if (level == CurrentLevel()) return;
  // Stored before the level, so whatever reacts to the level write already finds the matching
  // world.
  currentWorldIndex.Value(WorldIndexOf(level, SegmentsPerLevel()));
  currentLevel.Value(level);
}

int32_t LevelSystem::SegmentsPerLevel() const {
  const LevelSettingsCollection* c = segmentedLevel.Get();
  return c ? static_cast<int32_t>(c->Count()) : 0;
}

int32_t LevelSystem::WorldIndexOf(int32_t level, int32_t slotCount) {
  if (slotCount <= 0) return 0;
  // With 5 slots, level 11 gives 10 / 5 = world 2; level 0 gives -1, where integer division would
  // give 0.
  return static_cast<int32_t>(std::floor(static_cast<double>(level - 1) / slotCount));
}

int32_t LevelSystem::SlotOf(int32_t zeroBasedLevel) const { return SlotIndexOf(zeroBasedLevel, SegmentsPerLevel()); }

int32_t LevelSystem::SlotIndexOf(int32_t zeroBasedLevel, int32_t n) {
  if (n <= 0) return 0;
  const int32_t slot = engine::Mathf::RoundToInt(engine::Mathf::Repeat(static_cast<float>(zeroBasedLevel), static_cast<float>(n)));
  return slot >= n ? 0 : slot;  // a repeat can land on n itself through rounding
}

LevelSettings* LevelSystem::CurrentLevelSettings() const {
  const LevelSettingsCollection* c = segmentedLevel.Get();
  if (!c || c->Count() == 0) return nullptr;
  return (*c)[static_cast<size_t>(SegmentedLevelIndex())].Get();
}

::LevelType LevelSystem::CurrentLevelType() const {
  const LevelSettings* s = CurrentLevelSettings();
  return s ? s->levelType : ::LevelType::Obstacles;
}
