#pragma once
// The row of level marks on the level-complete screen: levels before the one just
// finished show done, the finished one plays its completion, the rest are to come.
#include "game/hero/eol/LevelMarksRow.h"

namespace Orvn {

class EndOfLevelSegmentedLevelView : public LevelMarksRow {
 public:
  std::string TypeName() const override { return "EndOfLevelSegmentedLevelView"; }

 protected:
  void ShowCurrent(SegmentedLevelViewElement& element) override { element.Complete(); }
};

}  // namespace Orvn
