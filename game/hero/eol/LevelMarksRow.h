#pragma once
// A row of level marks over the world's level slots: the marks before the current one
// show done, the rest are to come, and the current one shows as the row's kind wants
// (current on the menu and HUD, completing on the level-complete screen).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/hero/eol/ILevelSlots.h"
#include "game/hero/eol/SegmentedLevelViewElement.h"

namespace Orvn {

class LevelMarksRow : public engine::Component {
 public:
  std::vector<engine::Ref<SegmentedLevelViewElement>> elements;
  std::shared_ptr<const ILevelSlots> data;
  int32_t currentSegmentIndex = 0;

  int32_t CurrentSegmentIndex() const { return currentSegmentIndex; }
  void CurrentSegmentIndex(int32_t value);
  void UpdateView();

  void OnEnable() override { UpdateView(); }

 protected:
  virtual void ShowCurrent(SegmentedLevelViewElement& element) = 0;
};

}  // namespace Orvn
