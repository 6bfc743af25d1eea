#pragma once
// Sets a virtual camera's priority; the camera rig shows the highest.
#include "engine/camerarig/VirtualCamera.h"
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

namespace Brackle {

class SetCameraPriority final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Set " + Camera.ToString() + " priority " + Priority.ToString(); }

  engine::flow::GraphParameter<engine::VirtualCamera*> Camera;
  engine::flow::GraphParameter<int> Priority;

 protected:
  void OnExecute() override;
};

}  // namespace Brackle
