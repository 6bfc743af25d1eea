/*
 * Repaints a gathered list of renderers when the remote flag is on. Enabling the component paints
 * the list as it stands, so SearchForMeshRenderers has to fill it beforehand.
 */
#include "game/hero/obstacles/ColouredObstaclesABTest.h"

#include "engine/scene/GameObject.h"
#include "game/services/DVR.h"

using namespace engine;

namespace Orvn {

bool ColouredObstaclesABTest::Enabled() const { return DVR::Values().GP_OBSTACLES_COLORED_ENABLED; }

void ColouredObstaclesABTest::SearchForMeshRenderers() {
  mRenderers.clear();
  for (MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>(true)) mRenderers.emplace_back(r);
}

void ColouredObstaclesABTest::Apply(bool enabled) {
  // Off means untouched: materials already replaced are not restored.
  if (!enabled) return;
  for (auto& r : mRenderers)
    if (MeshRenderer* renderer = r.Get()) renderer->SetMaterial(overrideMaterial);
}

}  // namespace Orvn
