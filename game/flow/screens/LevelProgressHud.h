#pragma once
// Keeps the menu's and the HUD's level displays in step with the game: the level
// badge ("LEVEL 3"), the HUD's marks of this level and the next, the bar of the
// hero's way along the level's path, and one progress cell per segment lit up to
// the segment the hero rides; the failed screen's level and the level-complete
// screen's row of level marks follow the level too. Texts are rewritten only when their number
// (or the language) changes.
#include "engine/levelgen/LevelGenerator.h"
#include "engine/scene/Component.h"
#include "engine/spline/SplineTracker.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/BaseReference.h"
#include "game/flow/screens/SegmentedProgressView.h"
#include "game/hero/eol/LevelMarksRow.h"

namespace Orvn {

class LevelProgressHud final : public engine::Component {
 public:
  BaseReference<int> currentLevel{1};  // the level number the player sees
  engine::Ref<engine::Label> menuLevelLabel;
  engine::Ref<engine::Label> failedLevelLabel;
  // The level-complete screen's row of the world's levels; it shows the level on its next show.
  engine::Ref<LevelMarksRow> levelMarks;
  engine::Ref<engine::Label> currentLevelMark;
  engine::Ref<engine::Label> nextLevelMark;
  engine::Ref<engine::ProgressBar> levelProgress;
  engine::Ref<SegmentedProgressView> progressCells;
  engine::Ref<engine::SplineTracker> heroTracker;

  void LateUpdate() override;
  std::string TypeName() const override { return "LevelProgressHud"; }

 private:
  int shownLevel_ = -1;
  std::string shownLanguage_;  // the badge's words follow the language
  int shownSegments_ = -1;
  int shownSegment_ = -1;
};

}  // namespace Orvn
