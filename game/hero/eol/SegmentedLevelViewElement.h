#pragma once
// One level mark of a row: a level slot shown as done, current or still to come.
// Scene data binds the callbacks to the mark's look.
#include <cstdint>
#include <string>

#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"
#include "game/hero/eol/ILevelSlots.h"

namespace Orvn {

class SegmentedLevelViewElement : public engine::Component {
 public:
  enum class State : int32_t { Completed = 0, Current = 1, NotCompleted = 2 };

  engine::BoundCallbacks<> onCompleted;
  engine::BoundCallbacks<> onCurrent;
  engine::BoundCallbacks<> onNotCompleted;
  // The completion animation.
  engine::BoundCallbacks<> onComplete;
  engine::BoundCallbacks<bool> setKeyEnabled;
  State currentState = State::NotCompleted;
  LevelSlot data;

  void SetData(const LevelSlot& levelData);
  // Throws std::out_of_range for a value outside the three states.
  void SetState(State state);
  void Complete();

  // The mark of the current level in a row of `count`: (currentSegmentIndex - 1)
  // wrapped into 0 .. count - 1; -1 for an empty row.
  static int32_t CurrentMarkOf(int32_t currentSegmentIndex, int32_t count);

  std::string TypeName() const override { return "SegmentedLevelViewElement"; }
};

}  // namespace Orvn
