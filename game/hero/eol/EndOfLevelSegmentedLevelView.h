#pragma once
// The row of level marks on the level-complete screen: levels before the one just
// finished show done, the finished one plays its completion, the rest are to come.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/hero/eol/ILevelSlots.h"
#include "game/hero/eol/SegmentedLevelViewElement.h"

namespace Orvn {

class EndOfLevelSegmentedLevelView : public engine::Component {
 public:
  std::vector<engine::Ref<SegmentedLevelViewElement>> elements;
  std::shared_ptr<const ILevelSlots> data;
  int32_t currentSegmentIndex = 0;

  int32_t CurrentSegmentIndex() const { return currentSegmentIndex; }
  void CurrentSegmentIndex(int32_t value);
  void UpdateView();

  void OnEnable() override { UpdateView(); }
  std::string TypeName() const override { return "EndOfLevelSegmentedLevelView"; }
};

}  // namespace Orvn
