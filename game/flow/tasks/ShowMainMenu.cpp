/*
 * Shows the level's main menu as the only panel on the task's UI root, using the names the level
 * gives. When the level or the root is missing it logs that, leaves the panels alone and still
 * ends.
 */
#include "game/flow/tasks/ShowMainMenu.h"

#include "engine/flow/ParameterBinder.h"
#include "game/flow/tasks/ScreenRoot.h"

namespace Orvn {

void ShowMainMenu::Bind(engine::flow::ParameterBinder& b) {
  b("Level", Level);
  b("Immediate", Immediate);
}

void ShowMainMenu::OnExecute() {
  ILevelSettings* level = Level.Get();
  engine::UIRoot* root = ScreenRootOf(*this);
  if (!level || !root) {
    LogWarning(level ? "no UI root" : "no level settings");
  } else {
    const ScreenReference& screen = level->MainMenu();
    root->ShowElement(screen.panelName, screen.categoryName, {.immediate = false, .addToHistory = Immediate.Get(), .hideAllOthers = true});
  }
  EndAction(true);
}

}  // namespace Orvn
