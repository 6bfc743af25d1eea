#include "game/hero/eol/LevelMarksRow.h"

namespace Orvn {

void LevelMarksRow::CurrentSegmentIndex(int32_t value) {
  currentSegmentIndex = value;
  UpdateView();
}

void LevelMarksRow::UpdateView() {
  using State = SegmentedLevelViewElement::State;
  const int32_t count = static_cast<int32_t>(elements.size());
  const int32_t a = SegmentedLevelViewElement::CurrentMarkOf(currentSegmentIndex, count);
  const int32_t slots = data ? data->SlotCount() : 0;
  for (int32_t i = 0; i < count; ++i) {
    SegmentedLevelViewElement* e = elements[static_cast<size_t>(i)].Get();
    if (!e) continue;
    // A row longer than the world's slots shows its extra marks without a key.
    e->SetData(i < slots ? data->Slot(i) : LevelSlot{.index = i});
    if (i == a) ShowCurrent(*e);
    else e->SetState(i < a ? State::Completed : State::NotCompleted);
  }
}

}  // namespace Orvn
