#pragma once
// Builds the hero's body and skate looks from primitives. A body is a tree of
// bones (Hips, Spine, Head, arms, LeftThigh/LeftCalf/LeftFoot, ...) each carrying a
// shaped renderer, with an Animator, a BodyPoseDriver and a CharacterRepresentation.
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Prefab.h"

namespace Orvn {

struct BodyLook {
  std::string name = "Default";
  engine::Color skin{0.96f, 0.78f, 0.64f, 1};
  engine::Color top{0.95f, 0.35f, 0.45f, 1};
  engine::Color bottom{0.22f, 0.26f, 0.42f, 1};
  engine::Color hair{0.25f, 0.16f, 0.1f, 1};
};

struct SkateLook {
  std::string name = "Default";
  engine::Color boot{0.97f, 0.97f, 0.97f, 1};
  engine::Color wheels{0.98f, 0.4f, 0.7f, 1};
  engine::Color trail{1.0f, 0.85f, 0.95f, 0.8f};
};

class HeroBodyBuilder {
 public:
  static engine::Prefab BodyPrefab(const BodyLook& look);
  static engine::Prefab SkatePrefab(const SkateLook& look);
};

}  // namespace Orvn
