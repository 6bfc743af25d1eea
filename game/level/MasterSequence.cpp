/*
 * Plans a level segment by segment. Initialize clears the history and draws the length; each
 * NextSegment then gathers the kinds TestSpawn allows, draws one by weight, records it and draws
 * one of its templates. Next does the same and resolves the template's name to a prefab. The
 * recorded history (last kind, counts per kind, corners) is what later TestSpawn calls judge by,
 * so Initialize must run before each level.
 */
#include "game/level/MasterSequence.h"

#include "engine/core/Log.h"
#include "game/core/GlobalRandomizer.h"
#include "game/core/ListExtensions.h"
#include "game/level/ISegmentTemplateProvider.h"
#include "game/level/UnlockableSegmentAsset.h"

namespace {

void LogError(std::string_view message) { engine::Log::Error(engine::Log::Line("MasterSequence", message)); }

}  // namespace

Randomizer& MasterSequence::Draws() {
  if (randomizer != nullptr) return *randomizer;
  // A sequence without its randomizer still builds a level, just not a reproducible one.
  static GlobalRandomizer fallback;
  // The fallback is static, so sequences without a randomizer share one.
  return fallback;
}

void MasterSequence::Initialize() {
  ResetSequenceState();
  currentSegmentNumber = 0;
  cornersSpawned = 0;
  lastSpawnedSegment = nullptr;
  spawnsDictionary.clear();
  segmentsSpawned_ = 0;
  targetSpawnCount = GetCurrentLevelLength();
  // The list is cleared first so that a missing catalogue does not leave the previous level's
  // unlocks in place.
  segmentsUnlockedThisLevel.clear();
  if (segments != nullptr) segmentsUnlockedThisLevel = segments->GetSegmentsUnlockedOnLevel(currentLevel.Value());
}

int32_t MasterSequence::GetCurrentLevelLength() {
  const int32_t level = currentLevel.Value();
  const auto over = settings.levelLengthOverrides.find(level);
  const LevelLengthSettings& length =
      over != settings.levelLengthOverrides.end() ? over->second : settings.defaultLevelLengthSettings;
  // With the default weights, which add up to 100, a length of 4 comes up with chance 30 in 100
  // and a length of 8 with 10 in 100.
  const auto* chosen = ProportionValueInt::ChooseByRandom(length.levelLengthWeightedChance, &Draws());
  if (chosen == nullptr) {
    LogError(fmt::format("level {}: the level length settings hold no positive weight; the level has no segments",
                         level));
    return 0;
  }
  return chosen->Value;
}

const engine::Prefab* MasterSequence::Next() {
  const LevelSegmentAsset* segment = NextSegment();
  if (segment == nullptr) return nullptr;
  // The segment is already counted and recorded by now, so an unknown template name still uses up
  // a place in the level.
  const engine::Prefab* found = templates != nullptr ? templates->Find(segment->segmentRepresentation) : nullptr;
  if (found == nullptr) {
    LogError(fmt::format("level {}: no segment template is named \"{}\" ({})", currentLevel.Value(),
                         segment->segmentRepresentation,
                         templates == nullptr ? "the sequence has no templates to look in" : "the templates hold none"));
  }
  return found;
}

const LevelSegmentAsset* MasterSequence::NextSegment() {
  const int32_t level = currentLevel.Value();
  const int32_t n = currentSegmentNumber;
  currentSegmentNumber = n + 1;
  // With a target of 4, the call for index 3 sets the flag (3 + 1 >= 4). This happens before the
  // choice, so the sequence also ends when the last choice fails.
  if (n + 1 >= targetSpawnCount) SetDone();
  // Holds the zero-based index of the segment being chosen, which TestSpawn reads; it must be set
  // before the candidates are tested.
  segmentsSpawned_ = n;

  const UnlockableSegmentAsset* kind = nullptr;
  // The level's second segment is drawn evenly from the kinds newly unlocked on this level, if
  // there are any. This path skips TestSpawn, so no placement rule applies to it.
  if (!segmentsUnlockedThisLevel.empty() && segmentsSpawned_ == 1) {
    kind = ListExtensions::GetRandomElement(segmentsUnlockedThisLevel, Draws());
  } else {
    std::vector<const UnlockableSegmentAsset*> candidates;
    if (segments != nullptr) {
      for (const UnlockableSegmentAsset* k : segments->GetAllUnlockedSegments(level)) {
        if (TestSpawn(*k)) candidates.push_back(k);
      }
    }
    kind = PickRandomSegment(candidates);
  }
  if (kind == nullptr) {
    LogError(fmt::format("level {}, segment {}: no segment kind may come here; the catalogue must always leave one",
                         level, n));
    return nullptr;
  }
  if (kind->isCorner) ++cornersSpawned;
  // Forced kinds are recorded too, so the rules for the next segment take them into account.
  // Recording comes before the template draw, so a kind without a usable template still counts as
  // spawned.
  SegmentSpawned(*kind);
  const LevelSegmentAsset* chosen = kind->PickRandomSegment(Draws());
  if (chosen == nullptr) {
    LogError(fmt::format("level {}, segment {}: kind \"{}\" has no template that can be chosen", level, n,
                         kind->name));
  }
  return chosen;
}

const UnlockableSegmentAsset* MasterSequence::PickRandomSegment(
    const std::vector<const UnlockableSegmentAsset*>& validSegments) {
  std::vector<ProportionValue<const UnlockableSegmentAsset*>> weighted;
  weighted.reserve(validSegments.size());
  // Kinds weighing 1 and 3 are chosen one time and three times in four.
  for (const UnlockableSegmentAsset* k : validSegments) weighted.push_back({static_cast<double>(k->spawnChanceWeight), k});
  const auto* chosen = ProportionValue<const UnlockableSegmentAsset*>::ChooseByRandom(weighted, &Draws());
  return chosen ? chosen->Value : nullptr;
}

bool MasterSequence::TestSpawn(const UnlockableSegmentAsset& segment) const {
  // No corner opens a level, and once two have been placed no further one is a candidate.
  if (segment.isCorner && (segmentsSpawned_ <= 0 || cornersSpawned > 1)) return false;
  // A jump neither opens the level nor directly follows another jump, even one of a different
  // kind.
  if (segment.isJump && (segmentsSpawned_ <= 0 || (lastSpawnedSegment != nullptr && lastSpawnedSegment->isJump))) {
    return false;
  }
  if (segment.limitedSpawnCount) {
    const auto it = spawnsDictionary.find(&segment);
    if (it != spawnsDictionary.end() && segment.spawnCountLimit >= it->second) return false;
  }
  // Only the segment directly before counts; the same kind may return after another one.
  if (segment.preventRepeats && lastSpawnedSegment == &segment) return false;
  return true;
}

void MasterSequence::SegmentSpawned(const UnlockableSegmentAsset& segment) {
  if (runtimeSpawnedSegmentsList != nullptr) runtimeSpawnedSegmentsList->Add(&segment);
  lastSpawnedSegment = &segment;
  ++spawnsDictionary[&segment];
}
