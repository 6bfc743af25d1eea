/*
 * Reads extra look pieces from content and hangs them on a built body or skate. Attaching finds
 * the target by object name, creates one primitive per part, and adds a reflected second one when
 * the part is mirrored. The target tree must already be complete, since a part without its bone is
 * dropped silently.
 */
#include "game/hero/look/LookPart.h"

#include <array>
#include <utility>

#include "engine/animation/Ragdoll.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"

namespace Orvn {

using namespace engine;

namespace {

constexpr std::array<std::pair<PrimitiveShape, const char*>, 8> kShapes{{{PrimitiveShape::Box, "Box"},
                                                                         {PrimitiveShape::Sphere, "Sphere"},
                                                                         {PrimitiveShape::Capsule, "Capsule"},
                                                                         {PrimitiveShape::Cylinder, "Cylinder"},
                                                                         {PrimitiveShape::Pyramid, "Pyramid"},
                                                                         {PrimitiveShape::Torus, "Torus"},
                                                                         {PrimitiveShape::Gem, "Gem"},
                                                                         {PrimitiveShape::Ramp, "Ramp"}}};

// Searches depth first, starting with the object itself, so the first match in child order wins
// when names repeat. An empty name stops at the starting object.
Transform* FindBone(GameObject& root, const std::string& name) {
  if (name.empty()) return &root.transform();
  if (root.name() == name) return &root.transform();
  for (Transform* child : root.transform().children())
    if (Transform* found = FindBone(child->gameObject(), name)) return found;
  return nullptr;
}

// "LeftThigh" <-> "RightThigh"; empty for a bone without a twin.
std::string Twin(const std::string& bone) {
  // Only the prefix is swapped: "LeftCalf" becomes "RightCalf", while "Head" gives an empty
  // string.
  if (bone.rfind("Left", 0) == 0) return "Right" + bone.substr(4);
  if (bone.rfind("Right", 0) == 0) return "Left" + bone.substr(5);
  return {};
}

void Place(GameObject& root, const LookPart& part, const std::string& bone, Vector3 position, Vector3 rotation,
           Material& material) {
  Transform* parent = FindBone(root, bone);
  if (!parent) return;
  GameObject& o = root.scene().CreateObject("Part", parent);
  o.SetTag(Ragdoll::kAttachedTag);
  // The tag keeps the part on its bone when the ragdoll takes the body apart.
  o.transform().SetLocalPosition(position);
  auto& r = o.AddComponent<MeshRenderer>(part.shape, &material);
  r.size = part.size;
  r.localTurn = Euler(rotation);
}

}  // namespace

void LookPart::Read(FieldReader& r) {
  r.Optional("bone", bone);
  // Because the name starts as "Box", a part without a shape field is set to a box. An unknown
  // name leaves the shape as it was and is reported.
  std::string shapeName = "Box";
  r.Optional("shape", shapeName);
  bool known = false;
  for (const auto& [s, name] : kShapes)
    if (shapeName == name) shape = s, known = true;
  if (!known) r.Fail("shape", "Box, Sphere, Capsule, Cylinder, Pyramid, Torus, Gem or Ramp, found \"" + shapeName + "\"");
  r.Optional("position", position);
  r.Optional("size", size);
  r.Optional("rotation", rotation);
  r.Optional("color", color);
  r.Optional("emission", emission);
  r.Optional("mirror", mirror);
}

void AttachLookParts(GameObject& root, const std::vector<LookPart>& parts, const std::string& materialPrefix) {
  for (size_t i = 0; i < parts.size(); ++i) {
    const LookPart& part = parts[i];
    // The name uses the part's index, so reordering a look's parts changes which material each one
    // gets. A mirrored copy shares its original's material.
    Material& m = MaterialLibrary::Instance().Get(materialPrefix + "/Part" + std::to_string(i));
    m.SetColor(part.color);
    m.emission = part.emission;
    Place(root, part, part.bone, part.position, part.rotation, m);
    if (!part.mirror) continue;
    const std::string twin = Twin(part.bone);
    const Vector3 mirrored{-part.position.x, part.position.y, part.position.z};
    // Reflecting across x = 0 keeps the turn about x and reverses the other two: (10, 20, 30)
    // becomes (10, -20, -30).
    const Vector3 turned{part.rotation.x, -part.rotation.y, -part.rotation.z};
    Place(root, part, twin.empty() ? part.bone : twin, mirrored, turned, m);
  }
}

}  // namespace Orvn
