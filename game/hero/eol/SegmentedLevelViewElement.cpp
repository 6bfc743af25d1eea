/*
 * Keeps one mark's slot data and state and passes changes on to the bound callbacks, which do the
 * drawing.
 */
#include "game/hero/eol/SegmentedLevelViewElement.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/Math.h"

namespace Orvn {

void SegmentedLevelViewElement::SetData(const LevelSlot& levelData) {
  data = levelData;
  if (setKeyEnabled) setKeyEnabled.Invoke(data.spawnKey);
}

// currentState is set before the callback runs, so a listener that reads it sees the new state. An
// invalid value throws and leaves the state unchanged.
void SegmentedLevelViewElement::SetState(State state) {
  switch (state) {
    case State::Completed:
      currentState = state;
      if (onCompleted) onCompleted.Invoke();
      return;
    case State::Current:
      currentState = state;
      if (onCurrent) onCurrent.Invoke();
      return;
    case State::NotCompleted:
      currentState = state;
      if (onNotCompleted) onNotCompleted.Invoke();
      return;
  }
  throw std::out_of_range("level mark state " + std::to_string(static_cast<int32_t>(state)) +
                          " is not Completed (0), Current (1) or NotCompleted (2)");
}

// Segment indices count from 1: in a row of 5, index 1 gives mark 0, 5 gives 4, 6 wraps to 0, and
// 0 gives 4.
int32_t SegmentedLevelViewElement::CurrentMarkOf(int32_t currentSegmentIndex, int32_t count) {
  if (count <= 0) return -1;
  float wrapped = engine::Mathf::Repeat(static_cast<float>(currentSegmentIndex - 1), static_cast<float>(count));
  return std::min(engine::Mathf::RoundToInt(wrapped), count - 1);
}

void SegmentedLevelViewElement::Complete() {
  if (onComplete) onComplete.Invoke();
}

}  // namespace Orvn
