#pragma once
// The remotely switched variant that paints obstacles with one override material.
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace Orvn {

class ColouredObstaclesABTest : public engine::Component {
 public:
  engine::Material* overrideMaterial = nullptr;
  std::vector<engine::Ref<engine::MeshRenderer>> mRenderers;

  // The remote flag "B_GP_OBSTACLES_COLORED_ENABLED".
  bool Enabled() const;
  void SearchForMeshRenderers();
  // Paints the renderers when `enabled`; exposed so the decision and the painting are tested apart.
  void Apply(bool enabled);

  void OnEnable() override { Apply(Enabled()); }
  std::string TypeName() const override { return "ColouredObstaclesABTest"; }
};

}  // namespace Orvn
