/*
 * Takes the HUD's panel and category names from the level and shows that panel on the task's UI
 * root. A missing level or root is logged instead, and the task ends in the same call.
 */
#include "game/flow/tasks/ShowLevelHud.h"

#include "engine/flow/ParameterBinder.h"
#include "game/flow/tasks/ScreenRoot.h"

namespace Orvn {

void ShowLevelHud::Bind(engine::flow::ParameterBinder& b) {
  b("Level", Level);
  b("Immediate", Immediate);
}

void ShowLevelHud::OnExecute() {
  ILevelSettings* level = Level.Get();
  engine::UIRoot* root = ScreenRootOf(*this);
  if (!level || !root) {
    LogWarning(level ? "no UI root" : "no level settings");
  } else {
    const ScreenReference& screen = level->Hud();
    root->ShowElement(screen.panelName, screen.categoryName, {.immediate = Immediate.Get()});
  }
  EndAction(true);
}

}  // namespace Orvn
