/*
 * Filters the kinds in two steps, keeping collection order: the second list is drawn from the
 * first.
 */
#include "game/level/UnlockableSegmentAssetCollection.h"

#include "game/level/UnlockableSegmentAsset.h"

std::vector<const UnlockableSegmentAsset*> UnlockableSegmentAssetCollection::GetAllUnlockedSegments(
    int32_t currentLevel) const {
  std::vector<const UnlockableSegmentAsset*> result;
  for (const UnlockableSegmentAsset* kind : segments) {
    if (kind != nullptr && kind->IsEnabled() && kind->IsUnlocked(currentLevel)) result.push_back(kind);
  }
  return result;
}

std::vector<const UnlockableSegmentAsset*> UnlockableSegmentAssetCollection::GetSegmentsUnlockedOnLevel(
    int32_t currentLevel) const {
  std::vector<const UnlockableSegmentAsset*> result;
  for (const UnlockableSegmentAsset* kind : GetAllUnlockedSegments(currentLevel)) {
    // No null test is needed here: GetAllUnlockedSegments has already dropped null entries along
    // with disabled kinds.
    if (kind->IsUnlockedThisLevel(currentLevel)) result.push_back(kind);
  }
  return result;
}
