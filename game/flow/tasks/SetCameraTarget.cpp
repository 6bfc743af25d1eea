/*
 * Points a camera's follow and lookAt references at the same transform, replacing what they held
 * before. With no camera it only warns, and it ends either way.
 */
#include "game/flow/tasks/SetCameraTarget.h"

#include "engine/flow/ParameterBinder.h"

namespace Brackle {

void SetCameraTarget::Bind(engine::flow::ParameterBinder& b) {
  b("Camera", Camera);
  b("Target", Target);
}

void SetCameraTarget::OnExecute() {
  if (engine::VirtualCamera* camera = Camera.Get()) {
    camera->follow = engine::Ref<engine::Transform>(Target.Get());
    camera->lookAt = engine::Ref<engine::Transform>(Target.Get());
  } else {
    LogWarning("no camera set");
  }
  EndAction(true);
}

}  // namespace Brackle
