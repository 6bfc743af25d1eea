/*
 * Runs the steps that the level-screen tasks share: it fetches the level and the UI root, lets the
 * subclass choose through Screen and act through Apply, then ends, even when something is missing.
 */
#include "game/flow/tasks/LevelScreenTask.h"

#include "engine/flow/ParameterBinder.h"
#include "game/flow/tasks/ScreenRoot.h"

namespace Orvn {

void LevelScreenTask::Bind(engine::flow::ParameterBinder& b) {
  b("Level", Level);
  b("Immediate", Immediate);
}

void LevelScreenTask::OnExecute() {
  ILevelSettings* level = Level.Get();
  engine::UIRoot* root = ScreenRootOf(*this);
  if (!level || !root) {
    LogWarning(level ? "no UI root" : "no level settings");
  } else {
    Apply(*root, Screen(*level));
  }
  EndAction(true);
}

}  // namespace Orvn
