/*
 * Works out a level's segments by running its sequence to the end, without placing anything. Both
 * builders seed a random source from level and base seed, initialize the sequence and collect
 * names until it is done or gives nothing. Build uses the randomizer it is handed, BuildTutorial
 * the process-wide source.
 */
#include "game/level/LevelPlan.h"

#include "game/core/SeedBasedRandomizer.h"
#include "game/level/MasterSequence.h"
#include "game/level/TutorialSequence.h"
#include "game/level/UnlockableSegmentAsset.h"
#include "game/core/GlobalRandomSource.h"
#include "game/core/SharedVariables.h"
#include "game/level/UnlockableSegmentAsset.h"

int32_t LevelPlan::SeedFor(int32_t level, int32_t baseSeed) {
  // Unsigned addition wraps where signed addition would be undefined: 2147483647 plus 1 gives
  // -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(level) + static_cast<uint32_t>(baseSeed));
}

LevelPlan LevelPlan::Build(MasterSequence& sequence, SeedBasedRandomizer& randomizer, int32_t level, int32_t baseSeed,
                           const BuildDraws& buildDraws) {
  randomizer.SetSeed(SeedFor(level, baseSeed));
  sequence.randomizer = &randomizer;
  sequence.currentLevel = level;

  LevelPlan plan;
  plan.level = level;
  // Comes after the seed, the randomizer and the level are set, so that it starts from this
  // level's state.
  sequence.Initialize();
  plan.length = sequence.targetSpawnCount;
  // The kit asks for a segment, then goes on until the done flag is set.
  while (true) {
    const LevelSegmentAsset* segment = sequence.NextSegment();
    if (segment == nullptr) break;
    plan.kinds.push_back(sequence.lastSpawnedSegment->name);
    plan.templates.push_back(segment->segmentRepresentation);
    // The values are thrown away; drawing them only keeps the randomizer in step for the next
    // segment.
    for (int d = buildDraws ? buildDraws(segment->segmentRepresentation, level) : 0; d > 0; --d) randomizer.Next();
    if (sequence.IsDone()) break;
  }
  return plan;
}

LevelPlan LevelPlan::BuildTutorial(TutorialSequence& sequence, int32_t level, int32_t baseSeed) {
  LevelPlan plan;
  plan.level = level;
  GlobalRandomSource::InitState(SeedFor(level, baseSeed));
  Orvn::IntVariable current;
  current.Value(level);
  sequence.currentLevel = Orvn::BaseReference<int32_t>(current);
  sequence.Initialize();
  while (!sequence.isDone()) {
    const engine::Prefab* chosen = sequence.Next();
    // Counted before the null check, so an ask that gives nothing adds to the length but not to
    // the lists.
    ++plan.length;
    if (!chosen) break;
    plan.kinds.push_back(sequence.lastSpawnedSegment ? sequence.lastSpawnedSegment->name : std::string());
    plan.templates.push_back(chosen->name);
  }
  return plan;
}
