#pragma once
// Follows a target's position (some axes may be ignored) and, optionally, its
// rotation, at once or smoothly, in the phase chosen for each.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Orvn {

class FollowTransform : public engine::Component {
 public:
  enum class UpdateMode { Update = 0, FixedUpdate = 1, LateUpdate = 2 };
  UpdateMode updatePositionMode = UpdateMode::Update;
  UpdateMode updateRotationMode = UpdateMode::Update;
  engine::Ref<engine::Transform> target;
  bool ignoreX = false, ignoreY = false, ignoreZ = false;
  bool followRotation = true;
  bool useLerp = false;

  void SetTarget(engine::Transform* t) { target = t; }
  void Update() override { Step(UpdateMode::Update); }
  void FixedUpdate() override { Step(UpdateMode::FixedUpdate); }
  void LateUpdate() override { Step(UpdateMode::LateUpdate); }
  std::string TypeName() const override { return "FollowTransform"; }

 private:
  void Step(UpdateMode phase);
};

}  // namespace Orvn
