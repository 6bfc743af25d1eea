/*
 * Gives out one template a call and marks the sequence done on the call that reaches spawnCount;
 * Initialize makes the shuffled copy and restarts the count that Next uses as its index into it.
 */
#include "game/level/RandomSequence.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/core/GlobalRandomSource.h"

void RandomSequence::Initialize() {
  ResetSequenceState();
  if (preventRepeating) {
    shuffledSegments = segments;
    // Fisher-Yates from the back, one draw a place.
    for (size_t i = shuffledSegments.size(); i > 1; --i) {
      const auto j = static_cast<size_t>(GlobalRandomSource::Range(0, static_cast<int32_t>(i)));
      std::swap(shuffledSegments[i - 1], shuffledSegments[j]);
    }
  }
  segmentsSpawned = 0;
}

const engine::Prefab* RandomSequence::Next() {
  const int32_t n = segmentsSpawned;
  segmentsSpawned = n + 1;
  if (n + 1 >= spawnCount) SetDone();
  if (segments.empty()) {
    engine::Log::Error(engine::Log::Line("RandomSequence", "no template to choose from"));
    return nullptr;
  }
  // Wraps round after a full pass: with 3 templates, calls 0, 1, 2, 3 take places 0, 1, 2, 0.
  if (preventRepeating && !shuffledSegments.empty())
    return shuffledSegments[static_cast<size_t>(n) % shuffledSegments.size()];
  return segments[static_cast<size_t>(GlobalRandomSource::Range(0, static_cast<int32_t>(segments.size())))];
}
