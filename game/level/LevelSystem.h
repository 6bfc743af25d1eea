#pragma once
// The player's level number and the level slot it maps to. The slots repeat: level L
// uses slot (L - 1) wrapped into the list, and every full pass over the list is one
// world (world index = floor((L - 1) / slot count)).
#include <cstdint>

#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"
#include "game/level/LevelSettings.h"

class LevelSystem : public engine::Component {
 public:
  engine::Ref<LevelSettingsCollection> segmentedLevel;
  Orvn::BaseReference<int32_t> currentLevel{1};
  Orvn::BaseReference<int32_t> currentWorldIndex{0};

  int32_t CurrentLevel() const { return currentLevel.Value(); }
  // A new value also recomputes and stores the world index; the same value does nothing.
  void CurrentLevel(int32_t level);
  void LevelUp() { CurrentLevel(CurrentLevel() + 1); }
  void SetLevel(int32_t newLevel) { CurrentLevel(newLevel); }

  int32_t SegmentsPerLevel() const;
  int32_t SegmentedLevelIndex() const { return SlotOf(CurrentLevel() - 1); }
  int32_t PreviousSegmentedLevelIndex() const { return SlotOf(CurrentLevel() - 2); }
  // None when there are no slots.
  LevelSettings* CurrentLevelSettings() const;
  ::LevelType CurrentLevelType() const;
  int32_t SegmentedLevelIterations() const { return currentWorldIndex.Value(); }
  float CurrentLevelGemReward() const { return 0.0f; }

  // The world index of a level.
  static int32_t WorldIndexOf(int32_t level, int32_t slotCount);
  // The slot a level counted from 0 uses among `slotCount` slots.
  static int32_t SlotIndexOf(int32_t zeroBasedLevel, int32_t slotCount);

  void Awake() override;

 private:
  int32_t SlotOf(int32_t zeroBasedLevel) const;
};
