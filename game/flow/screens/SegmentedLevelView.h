#pragma once
// The row of level marks on the menu and the HUD: the world's levels before the
// current one show done, the current one shows current, the rest are to come.
#include "game/hero/eol/LevelMarksRow.h"

namespace Orvn {

class SegmentedLevelView : public LevelMarksRow {
 public:
  std::string TypeName() const override { return "SegmentedLevelView"; }

 protected:
  void ShowCurrent(SegmentedLevelViewElement& element) override {
    element.SetState(SegmentedLevelViewElement::State::Current);
  }
};

}  // namespace Orvn
