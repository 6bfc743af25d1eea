#pragma once
// Makes a virtual camera follow and look at a transform.
#include "engine/camerarig/VirtualCamera.h"
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

namespace Brackle {

class SetCameraTarget final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return Camera.ToString() + " follows " + Target.ToString(); }

  engine::flow::GraphParameter<engine::VirtualCamera*> Camera;
  engine::flow::GraphParameter<engine::Transform*> Target;

 protected:
  void OnExecute() override;
};

}  // namespace Brackle
