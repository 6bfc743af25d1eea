#pragma once
// Hides the level's level-complete panel once its gems are claimed, at once when Immediate.
#include "game/flow/tasks/LevelScreenTask.h"

namespace Orvn {

class HideLevelCompleteUi final : public LevelScreenTask {
 public:
  std::string Label() const override { return "Hide Level Complete " + Level.ToString(); }

 protected:
  const ScreenReference& Screen(const ILevelSettings& level) const override { return level.LevelCompleteUi(); }
  void Apply(engine::UIRoot& root, const ScreenReference& screen) override {
    root.HideElement(screen.panelName, screen.categoryName, Immediate.Get());
  }
};

}  // namespace Orvn
