/*
 * Keeps a row of cells in step with a maximum and a current value. Start and SetMaxValue both add
 * cells through SpawnNewCell, while SetCurrentValue only changes the look of cells already there.
 */
#include "game/flow/screens/SegmentedProgressView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Orvn {

void SegmentedProgressView::Start() {
  // Cells made by a SetMaxValue before the view's first frame count: none are doubled.
  std::erase_if(cells, [](const engine::Ref<SegmentedProgressCell>& c) { return !c; });
  // Continues after the cells already present: with maxValue 5, currentValue 2 and one cell, it
  // adds cells 1 to 4, and of these only cell 1 is completed.
  for (auto i = static_cast<int32_t>(cells.size()); i < maxValue; ++i)
    if (!SpawnNewCell(i < currentValue)) break;
}

SegmentedProgressCell* SegmentedProgressView::SpawnNewCell(bool completed) {
  if (!cellPrefab) {
    LogWarning("no cell template to build progress cells from");
    return nullptr;
  }
  engine::Transform* parent = contentRoot ? contentRoot.Get() : &transform();
  engine::GameObject& o = scene().Instantiate(cellPrefab, parent);
  SegmentedProgressCell* cell = o.GetComponent<SegmentedProgressCell>();
  if (!cell) {
    LogWarning("the cell template '" + cellPrefab.name + "' has no SegmentedProgressCell");
    scene().Destroy(o);
    return nullptr;
  }
  cell->SetCompleted(completed);
  cells.emplace_back(cell);
  return cell;
}

void SegmentedProgressView::SetCurrentValue(int32_t currentVal) {
  currentValue = currentVal;
  // The raw value stays stored and the clamped copy drives the cells. The inner max keeps the
  // bounds in order, as std::clamp needs, if the public maxValue is negative.
  const int32_t c = std::clamp(currentVal, 0, std::max(0, maxValue));
  for (size_t i = 0; i < cells.size(); ++i)
    if (SegmentedProgressCell* cell = cells[i].Get()) cell->SetCompleted(static_cast<int32_t>(i) < c);
}

void SegmentedProgressView::SetMaxValue(int32_t newMax) {
  maxValue = std::max(0, newMax);
  // Dead references go first, so that the size counts live cells and back() can be dereferenced
  // below.
  std::erase_if(cells, [](const engine::Ref<SegmentedProgressCell>& c) { return !c; });
  while (static_cast<int32_t>(cells.size()) > maxValue) {
    scene().Destroy(cells.back()->gameObject());
    cells.pop_back();
  }
  // A failed spawn adds no cell, so without the break this loop would not end.
  while (static_cast<int32_t>(cells.size()) < maxValue)
    if (!SpawnNewCell(false)) break;
}

}  // namespace Orvn
