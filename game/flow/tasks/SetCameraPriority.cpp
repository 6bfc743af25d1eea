/*
 * Writes the priority straight into the chosen camera and ends; with no camera it logs a warning
 * and still ends.
 */
#include "game/flow/tasks/SetCameraPriority.h"

#include "engine/flow/ParameterBinder.h"

namespace Brackle {

void SetCameraPriority::Bind(engine::flow::ParameterBinder& b) {
  b("Camera", Camera);
  b("Priority", Priority);
}

void SetCameraPriority::OnExecute() {
  if (engine::VirtualCamera* camera = Camera.Get())
    camera->priority = Priority.Get();
  else
    LogWarning("no camera set");
  EndAction(true);
}

}  // namespace Brackle
