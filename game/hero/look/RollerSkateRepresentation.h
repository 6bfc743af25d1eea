#pragma once
// A skate look: the visible skate, its trail, the sparkles its wheels throw while the trail
// lays, and the depth mask that hides the foot inside the boot.
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"
#include "game/effects/GradentToAnimation.h"

namespace Orvn {

class RollerSkateRepresentation : public engine::Component {
 public:
  engine::Ref<engine::TrailRenderer> trail;
  engine::Ref<engine::ParticleSystem> sparkles;  // none: the look throws none
  engine::Ref<engine::Transform> depthMask;
  // Fades the trail in when it starts again (none: it pops on).
  engine::Ref<GradentToAnimation> trailFade;
  engine::TrailRenderer* Trail() const { return trail.Get(); }
  engine::Transform* DepthMask() const { return depthMask.Get(); }
  std::string TypeName() const override { return "RollerSkateRepresentation"; }
};

}  // namespace Orvn
