#pragma once
// Hides the level's main menu, at once when Immediate.
#include "game/flow/tasks/LevelScreenTask.h"

namespace Orvn {

class HideMainMenu final : public LevelScreenTask {
 public:
  std::string Label() const override { return "Hide Main Menu " + Level.ToString(); }

 protected:
  const ScreenReference& Screen(const ILevelSettings& level) const override { return level.MainMenu(); }
  void Apply(engine::UIRoot& root, const ScreenReference& screen) override {
    root.HideElement(screen.panelName, screen.categoryName, Immediate.Get());
  }
};

}  // namespace Orvn
