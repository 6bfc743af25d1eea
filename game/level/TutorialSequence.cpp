/*
 * Picks the next segment template by the player's level, counts the picks, and records the chosen
 * template's kind for whoever builds the segment. Initialize restarts the count.
 */
#include "game/level/TutorialSequence.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/GlobalRandomSource.h"

namespace {
const engine::Prefab* AnyOf(const std::vector<const engine::Prefab*>& list) {
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(GlobalRandomSource::Range(0, static_cast<int32_t>(list.size())))];
}
}  // namespace

void TutorialSequence::Initialize() {
  ResetSequenceState();
  segmentsSpawned = 0;
}

const engine::Prefab* TutorialSequence::Next() {
  segmentsSpawned += 1;
  // The pick that reaches spawnCount is still returned: with a spawnCount of 1, the first call
  // both finishes the sequence and yields a template.
  if (segmentsSpawned >= spawnCount) SetDone();
  const int32_t level = currentLevel.Value();
  const engine::Prefab* chosen = nullptr;
  if (level == 1) {
    // The count has already gone up, hence the minus one: with 3 templates, calls 1 to 4 take
    // indices 0, 1, 2, 0.
    if (!hazardSegments.empty())
      chosen = hazardSegments[static_cast<size_t>(segmentsSpawned - 1) % hazardSegments.size()];
  } else if (level == 2) {
    chosen = AnyOf(hazardSegments);
  } else if (level == 3) {
    chosen = AnyOf(railSegments);
  } else {
    chosen = AnyOf(GetAllSegments());
  }
  // A template without an entry sets the kind to null, so the previous pick's kind does not
  // linger.
  auto kind = kinds.find(chosen);
  lastSpawnedSegment = kind != kinds.end() ? kind->second : nullptr;
  if (!chosen)
    engine::Log::Error(engine::Log::Line("TutorialSequence", fmt::format("level {}: no template to choose from", level)));
  return chosen;
}

std::vector<const engine::Prefab*> TutorialSequence::GetAllSegments() const {
  std::vector<const engine::Prefab*> all = hazardSegments;
  all.insert(all.end(), railSegments.begin(), railSegments.end());
  return all;
}
