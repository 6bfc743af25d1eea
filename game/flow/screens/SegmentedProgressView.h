#pragma once
// A row of progress cells (the HUD's progress through a level's stages): maxValue
// cells from a template, the first currentValue of them completed. The row is
// built on the first frame and changed only by SetMaxValue.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "game/flow/screens/SegmentedProgressCell.h"

namespace Orvn {

class SegmentedProgressView : public engine::Component {
 public:
  int32_t maxValue = 0;
  int32_t currentValue = 0;
  // Its root carries a SegmentedProgressCell.
  engine::Prefab cellPrefab;
  std::vector<engine::Ref<SegmentedProgressCell>> cells;
  // Where cells are placed; the view's own object when unset.
  engine::Ref<engine::Transform> contentRoot;

  int32_t CurrentValue() const { return currentValue; }
  void CurrentValue(int32_t value) { SetCurrentValue(value); }
  // Completes the first `currentVal` cells (clamped to the row) and empties the rest.
  void SetCurrentValue(int32_t currentVal);
  // Grows the row with empty cells or drops cells from its end; the others keep their state.
  void SetMaxValue(int32_t newMax);
  SegmentedProgressCell* SpawnNewCell(bool completed);

  void Start() override;
  std::string TypeName() const override { return "SegmentedProgressView"; }
};

}  // namespace Orvn
