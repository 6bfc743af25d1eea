/*
 * Redraws a row of level marks whenever the current segment index is set. The index is mapped to a
 * position in the row, and each mark then gets its slot data and a state from comparing its place
 * with that position.
 */
#include "game/flow/screens/SegmentedLevelView.h"

namespace Orvn {

void SegmentedLevelView::CurrentSegmentIndex(int32_t value) {
  currentSegmentIndex = value;
  UpdateView();
}

void SegmentedLevelView::UpdateView() {
  using State = SegmentedLevelViewElement::State;
  const int32_t count = static_cast<int32_t>(elements.size());
  const int32_t a = SegmentedLevelViewElement::CurrentMarkOf(currentSegmentIndex, count);
  const int32_t slots = data ? data->SlotCount() : 0;
  for (int32_t i = 0; i < count; ++i) {
    SegmentedLevelViewElement* e = elements[static_cast<size_t>(i)].Get();
    if (!e) continue;
    // Marks beyond the data's slots, or all of them without data, get a default slot carrying just
    // their index.
    e->SetData(i < slots ? data->Slot(i) : LevelSlot{.index = i});
    e->SetState(i < a ? State::Completed : i == a ? State::Current : State::NotCompleted);
  }
}

}  // namespace Orvn
