/*
 * Fills in the two steps that LevelScreenTask leaves open: Screen picks the level's HUD and Apply
 * hides it, while the base class checks the inputs and ends the task.
 */
#pragma once
// Hides the level's HUD, at once when Immediate.
#include "game/flow/tasks/LevelScreenTask.h"

namespace Orvn {

class HideLevelHud final : public LevelScreenTask {
 public:
  std::string Label() const override { return "Hide Level HUD " + Level.ToString(); }

 protected:
  const ScreenReference& Screen(const ILevelSettings& level) const override { return level.Hud(); }
  void Apply(engine::UIRoot& root, const ScreenReference& screen) override {
    root.HideElement(screen.panelName, screen.categoryName, Immediate.Get());
  }
};

}  // namespace Orvn
