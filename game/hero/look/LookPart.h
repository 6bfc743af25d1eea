#pragma once
// One extra piece of a look (a hat, horns, a cape, a shark fin on a skate): a shaded
// primitive fixed to a named bone of the body, or to a skate.
//   {"bone": "Head", "shape": "Cylinder", "position": [0, 0.5, 0], "size": [0.5, 0.1, 0.5],
//    "rotation": [0, 0, 0], "color": [0.9, 0.2, 0.2], "emission": 0, "mirror": false}
// bone: a bone of the body ("Hips", "Spine", "Head", "LeftUpperArm", "RightForearm",
// "LeftThigh", "RightCalf", ...; "" the body's model root) or of a skate ("" the skate,
// "Boot"). With mirror the piece is also put on the other side: on the Left/Right twin
// of its bone, or (on a bone without a twin) at the position with x negated.
// shape: Box, Sphere, Capsule, Cylinder, Pyramid, Torus, Gem, Ramp.
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Orvn {

struct LookPart {
  std::string bone;
  engine::PrimitiveShape shape = engine::PrimitiveShape::Box;
  engine::Vector3 position{0.0f};
  engine::Vector3 size{0.2f};
  engine::Vector3 rotation{0.0f};  // degrees
  engine::Color color{1, 1, 1, 1};
  float emission = 0.0f;
  bool mirror = false;

  void Read(engine::FieldReader& r);
};

// Puts `parts` on the bones found under `root` (by name, "" being `root` itself); a
// part whose bone is missing is skipped. Materials are named "<materialPrefix>/Part<i>".
void AttachLookParts(engine::GameObject& root, const std::vector<LookPart>& parts, const std::string& materialPrefix);

}  // namespace Orvn
