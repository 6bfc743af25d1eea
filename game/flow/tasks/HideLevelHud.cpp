/*
 * Takes the HUD's panel and category names from the level and hides that panel on the task's UI
 * root. The task ends in the same call, whether or not there was something to hide.
 */
#include "game/flow/tasks/HideLevelHud.h"

#include "engine/flow/ParameterBinder.h"
#include "game/flow/tasks/ScreenRoot.h"

namespace Orvn {

void HideLevelHud::Bind(engine::flow::ParameterBinder& b) {
  b("Level", Level);
  b("Immediate", Immediate);
}

void HideLevelHud::OnExecute() {
  ILevelSettings* level = Level.Get();
  engine::UIRoot* root = ScreenRootOf(*this);
  if (!level || !root) {
    // One message is logged even when both are missing, and then it names the level.
    LogWarning(level ? "no UI root" : "no level settings");
  } else {
    const ScreenReference& screen = level->Hud();
    root->HideElement(screen.panelName, screen.categoryName, Immediate.Get());
  }
  EndAction(true);
}

}  // namespace Orvn
