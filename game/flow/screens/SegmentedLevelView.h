#pragma once
// The row of level marks on the menu and the HUD: the world's levels before the
// current one show done, the current one shows current, the rest are to come.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/hero/eol/ILevelSlots.h"
#include "game/hero/eol/SegmentedLevelViewElement.h"

namespace Orvn {

class SegmentedLevelView : public engine::Component {
 public:
  std::vector<engine::Ref<SegmentedLevelViewElement>> elements;
  std::shared_ptr<const ILevelSlots> data;
  int32_t currentSegmentIndex = 0;

  int32_t CurrentSegmentIndex() const { return currentSegmentIndex; }
  void CurrentSegmentIndex(int32_t value);
  void UpdateView();

  void OnEnable() override { UpdateView(); }
  std::string TypeName() const override { return "SegmentedLevelView"; }
};

}  // namespace Orvn
