/*
 * Each LateUpdate compares the level, language, segment count and entered segment with the values
 * last shown, and rewrites labels and cells only on a difference. The path bar is the exception:
 * it takes the tracker's percent every frame. Unset references are skipped, and the cells wait
 * until a level generator exists and is ready.
 */
#include "game/flow/screens/LevelProgressHud.h"

#include <string>

#include "engine/localization/Localization.h"
#include "game/core/TextFormatter.h"
#include "game/flow/screens/ScreenTerms.h"

namespace Orvn {

void LevelProgressHud::LateUpdate() {
  const int level = currentLevel.Value();
  const std::string& language = engine::Localization::CurrentLanguageCode();
  if (level != shownLevel_ || language != shownLanguage_) {
    shownLevel_ = level;
    shownLanguage_ = language;
    const std::string levelText =
        ApplyTextPattern(engine::Localization::GetTranslation(ScreenTerms::kLevel), std::to_string(level));
    if (engine::Label* l = menuLevelLabel.Get()) l->SetText(levelText);
    if (engine::Label* l = failedLevelLabel.Get()) l->SetText(levelText);
    // Read when the row shows (the panel's show refreshes it): a level-up behind a closing
    // panel does not replay the marks.
    if (LevelMarksRow* row = levelMarks.Get()) row->currentSegmentIndex = level;
    if (engine::Label* l = currentLevelMark.Get()) l->SetText(std::to_string(level));
    if (engine::Label* l = nextLevelMark.Get()) l->SetText(std::to_string(level + 1));
  }
  if (engine::ProgressBar* bar = levelProgress.Get())
    if (engine::SplineTracker* tracker = heroTracker.Get())
      bar->SetValue(static_cast<float>(tracker->clampedPercent()));
  SegmentedProgressView* cells = progressCells.Get();
  engine::LevelGenerator* generator = engine::LevelGenerator::Current();
  if (!cells || !generator || !generator->isReady()) return;
  const int segments = static_cast<int>(generator->segments().size());
  if (segments != shownSegments_) {
    shownSegments_ = segments;
    // A new segment count makes the lit cell be sent again below, even when the hero's segment
    // number is the same as before.
    shownSegment_ = -1;
    cells->SetMaxValue(segments);
  }
  // The index counts from zero and the cells from one, so index 2 lights 3; a negative index is
  // raised to 0 and lights the first cell.
  const int entered = std::max(0, generator->enteredSegmentIndex()) + 1;
  if (entered != shownSegment_) {
    shownSegment_ = entered;
    cells->SetCurrentValue(entered);
  }
}

}  // namespace Orvn
