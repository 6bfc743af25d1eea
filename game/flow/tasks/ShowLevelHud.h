#pragma once
// Shows the level's HUD, at once when Immediate; the other panels stay.
#include "game/flow/tasks/LevelScreenTask.h"

namespace Orvn {

class ShowLevelHud final : public LevelScreenTask {
 public:
  std::string Label() const override { return "Show Level HUD " + Level.ToString(); }

 protected:
  const ScreenReference& Screen(const ILevelSettings& level) const override { return level.Hud(); }
  void Apply(engine::UIRoot& root, const ScreenReference& screen) override {
    root.ShowElement(screen.panelName, screen.categoryName, {.immediate = Immediate.Get()});
  }
};

}  // namespace Orvn
