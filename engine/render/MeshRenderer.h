#pragma once
// Draws a primitive shape with a material at its object's transform. The front end
// walks the scene for these; the game only sets shape, material and visibility.
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Pyramid, RailTube, Ramp, Quad, Gem, Torus };

class MeshRenderer final : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(PrimitiveShape shape, Material* material) : shape(shape), material_(material) {}

  PrimitiveShape shape = PrimitiveShape::Box;
  // Shape space inside the object: a unit primitive scaled, turned and moved.
  Vector3 size{1.0f};
  Vector3 offset{0.0f};
  Quaternion localTurn{1, 0, 0, 0};
  bool castShadows = true;
  // Spins about the object's up axis, degrees per second (collectables).
  float spinDegreesPerSecond = 0.0f;

  Material* material() const { return material_; }
  void SetMaterial(Material* m) { material_ = m; }
  // A material of this renderer's own, copied from the shared one on first use (and again
  // after SetMaterial gave it another).
  Material& OwnMaterial();

  // World matrix of the drawn primitive.
  Matrix4 ShapeMatrix() const;

  // Every enabled renderer, in the order they were enabled (what the front end draws).
  static const std::vector<MeshRenderer*>& Enabled();
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void CompactEnabled();

  Material* material_ = nullptr;
  // Freed with the renderer: a level's segments come and go, and their copies with them.
  std::unique_ptr<Material> ownMaterial_;
  size_t enabledSlot_ = 0;  // where it stands in the enabled list while enabled
};

}  // namespace engine
