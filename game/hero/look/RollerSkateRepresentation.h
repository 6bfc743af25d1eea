#pragma once
// A skate look: the visible skate, its trail and the depth mask that hides the
// foot inside the boot.
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"

namespace Orvn {

class RollerSkateRepresentation : public engine::Component {
 public:
  engine::Ref<engine::TrailRenderer> trail;
  engine::Ref<engine::Transform> depthMask;
  engine::TrailRenderer* Trail() const { return trail.Get(); }
  engine::Transform* DepthMask() const { return depthMask.Get(); }
  std::string TypeName() const override { return "RollerSkateRepresentation"; }
};

}  // namespace Orvn
