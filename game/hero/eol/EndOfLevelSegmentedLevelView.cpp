/*
 * Repaints the whole row each time the current index is set. With five marks and mark 2 current, 0
 * and 1 show completed, 2 plays its completion, and 3 and 4 show not completed.
 */
#include "game/hero/eol/EndOfLevelSegmentedLevelView.h"

namespace Orvn {

void EndOfLevelSegmentedLevelView::CurrentSegmentIndex(int32_t value) {
  currentSegmentIndex = value;
  UpdateView();
}

void EndOfLevelSegmentedLevelView::UpdateView() {
  const int32_t count = static_cast<int32_t>(elements.size());
  const int32_t a = SegmentedLevelViewElement::CurrentMarkOf(currentSegmentIndex, count);
  // Without level data there are no slots, so each mark gets just its index.
  const int32_t slots = data ? data->SlotCount() : 0;
  for (int32_t i = 0; i < count; ++i) {
    SegmentedLevelViewElement* e = elements[static_cast<size_t>(i)].Get();
    if (!e) continue;
    // A row longer than the world's slots shows its extra marks without a key.
    e->SetData(i < slots ? data->Slot(i) : LevelSlot{.index = i});
    if (i < a) e->SetState(SegmentedLevelViewElement::State::Completed);
    else if (i == a) e->Complete();
    else e->SetState(SegmentedLevelViewElement::State::NotCompleted);
  }
}

}  // namespace Orvn
