/*
 * Looks up the level's level-complete screen and hides it on the UI root that ScreenRootOf finds.
 * Without a level or a root it only logs, and it ends either way so the graph goes on.
 */
#include "game/flow/tasks/HideLevelCompleteUi.h"

#include "engine/flow/ParameterBinder.h"
#include "game/flow/tasks/ScreenRoot.h"

namespace Orvn {

void HideLevelCompleteUi::Bind(engine::flow::ParameterBinder& b) {
  b("Level", Level);
  b("Immediate", Immediate);
}

void HideLevelCompleteUi::OnExecute() {
  ILevelSettings* level = Level.Get();
  engine::UIRoot* root = ScreenRootOf(*this);
  if (!level || !root) {
    LogWarning(level ? "no UI root" : "no level settings");
  } else {
    const ScreenReference& screen = level->LevelCompleteUi();
    root->HideElement(screen.panelName, screen.categoryName, Immediate.Get());
  }
  EndAction(true);
}

}  // namespace Orvn
