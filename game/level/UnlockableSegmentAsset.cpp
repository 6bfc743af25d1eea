/*
 * Decides whether a segment kind may be offered at a level and draws one of its templates. The
 * enabled test, the unlock test and the draw are separate questions: the draw checks neither of
 * the others, so filtering kinds beforehand is up to the caller.
 */
#include "game/level/UnlockableSegmentAsset.h"

#include "game/core/ProportionValue.h"
#include "game/level/UnlockAsset.h"

bool UnlockableSegmentAsset::IsEnabled(bool newObstaclesEnabled) const {
  if (!isEnabled) return false;
  if (newObstaclesEnabled) return true;
  for (const LevelSegmentAsset& s : segmentRepresentations) {
    if (!s.isNew) return true;
  }
  return false;
}

bool UnlockableSegmentAsset::IsUnlocked(int32_t currentLevel) const {
  if (!requiresUnlocks) return true;
  for (const UnlockAsset* unlock : requiredUnlocks) {
    // A null entry counts as met: it blocks nothing here and cannot mark the kind as unlocked on
    // this level below.
    if (unlock != nullptr && unlock->UnlockedAtLevel() > currentLevel) return false;
  }
  return true;
}

bool UnlockableSegmentAsset::IsUnlockedThisLevel(int32_t currentLevel) const {
  if (!requiresUnlocks || !IsUnlocked(currentLevel)) return false;
  for (const UnlockAsset* unlock : requiredUnlocks) {
    if (unlock != nullptr && unlock->UnlockedAtLevel() == currentLevel) return true;
  }
  return false;
}

const LevelSegmentAsset* UnlockableSegmentAsset::PickRandomSegment(Randomizer& randomizer,
                                                                   bool newObstaclesEnabled) const {
  std::vector<ProportionValue<const LevelSegmentAsset*>> weighted;
  weighted.reserve(segmentRepresentations.size());
  for (const LevelSegmentAsset& s : segmentRepresentations) {
    if (s.isNew && !newObstaclesEnabled) continue;
    // The address points into segmentRepresentations, so the result holds only until that vector
    // changes.
    weighted.push_back({static_cast<double>(s.spawnWeight), &s});
  }
  const auto* chosen = ProportionValue<const LevelSegmentAsset*>::ChooseByRandom(weighted, &randomizer);
  return chosen ? chosen->Value : nullptr;
}
