#pragma once
// Builds the background of the main scene: a BackgroundManager with a field of
// tall cubes, a field of pyramids and a water plane, all drawn with the world
// materials that take the live theme colours ("World/Building", "World/Water").
#include "engine/scene/Scene.h"
#include "game/level/BackgroundManager.h"

namespace Orvn {

struct BackgroundBuildDef {
  // What the object fields follow (usually the camera); the fields' own objects when none.
  engine::Transform* anchor = nullptr;
  engine::Transform* parent = nullptr;
  // Cells per axis and their spacing; the fields lie below the level path.
  Universe::Vector3Int gridSize{9, 1, 12};
  engine::Vector3 spawnDistance{28, 1, 28};
  float depth = -50.0f;  // the tallest object tops out well below the path
  float waterSize = 2000.0f;
};

class BackgroundBuilder {
 public:
  static BackgroundManager& Build(engine::Scene& scene, const BackgroundBuildDef& def = {});
  // Sets the world materials' global tints (idempotent).
  static void TintWorldMaterials();
};

}  // namespace Orvn
