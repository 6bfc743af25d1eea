/*
 * Finds the level's main menu by its panel and category names and hides it on the task's UI root.
 * A missing level or root is logged, and the task ends in the same call regardless.
 */
#include "game/flow/tasks/HideMainMenu.h"

#include "engine/flow/ParameterBinder.h"
#include "game/flow/tasks/ScreenRoot.h"

namespace Orvn {

void HideMainMenu::Bind(engine::flow::ParameterBinder& b) {
  b("Level", Level);
  b("Immediate", Immediate);
}

void HideMainMenu::OnExecute() {
  ILevelSettings* level = Level.Get();
  engine::UIRoot* root = ScreenRootOf(*this);
  if (!level || !root) {
    LogWarning(level ? "no UI root" : "no level settings");
  } else {
    const ScreenReference& screen = level->MainMenu();
    root->HideElement(screen.panelName, screen.categoryName, Immediate.Get());
  }
  EndAction(true);
}

}  // namespace Orvn
