#pragma once
// Shows the level's main menu and hides every other panel, animated; with Immediate the menu
// is also recorded in the navigation history.
#include "game/flow/tasks/LevelScreenTask.h"

namespace Orvn {

class ShowMainMenu final : public LevelScreenTask {
 public:
  std::string Label() const override { return "Show Main Menu " + Level.ToString(); }

 protected:
  const ScreenReference& Screen(const ILevelSettings& level) const override { return level.MainMenu(); }
  void Apply(engine::UIRoot& root, const ScreenReference& screen) override {
    root.ShowElement(screen.panelName, screen.categoryName,
                     {.immediate = false, .addToHistory = Immediate.Get(), .hideAllOthers = true});
  }
};

}  // namespace Orvn
