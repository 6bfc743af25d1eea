/*
 * Assembles the background under one root object: three Universe fields with weighted block
 * prefabs, and a water quad. Build tints the shared materials, creates the root and its manager,
 * then fills each field and gives the manager a reference to it. The fields take their layout from
 * the BackgroundBuildDef, the skyline from a copy with its own grid and spacing. Which field shows
 * is settled later, by ReinitializeBackground on the manager.
 */
#include "game/level/BackgroundBuilder.h"

#include <fmt/format.h>

#include "engine/render/MeshRenderer.h"
#include "game/level/OrvaneColorTheme.h"
#include "game/hero/background/ChangeChanceAlongAxis.h"

namespace Orvn {

namespace {

engine::Prefab Block(std::string name, engine::PrimitiveShape shape, engine::Vector3 size) {
  // Shape and size are captured by value because the lambda can run long after this function has
  // returned.
  return {std::move(name), [shape, size](engine::GameObject& root) {
            auto& renderer = root.AddComponent<engine::MeshRenderer>(
                shape, &engine::MaterialLibrary::Instance().Get("World/Building"));
            renderer.size = size;
            // A tower 30 high gets an offset of 15.
            renderer.offset = {0, size.y * 0.5f, 0};  // stands on its cell
            renderer.castShadows = false;
          }};
}

Universe& Field(engine::Scene& scene, engine::Transform& parent, const char* name, const BackgroundBuildDef& def) {
  engine::GameObject& object = scene.CreateObject(name, &parent);
  Universe& universe = object.AddComponent<Universe>();
  universe.gridSize = def.gridSize;
  universe.spawnDistance = def.spawnDistance;
  universe.originOffset = {0, def.depth, 0};
  universe.endlessAlongY = false;
  // A quarter of the spacing: 28 gives up to 7 along x and z, the skyline's 64 gives 16. The zero
  // keeps y out of it.
  universe.maxOffset = {def.spawnDistance.x * 0.25f, 0, def.spawnDistance.z * 0.25f};
  if (def.anchor) universe.anchor = def.anchor;
  universe.generateInitially = true;
  // The spawned objects get a container beside the field's object, not below it, so moving the
  // field's object, as SetAnchor does with the skyline, does not drag them along.
  engine::GameObject& objects = scene.CreateObject(fmt::format("{}Objects", name), &parent);
  universe.universeParent = &objects.transform();
  return universe;
}

}  // namespace

void BackgroundBuilder::TintWorldMaterials() {
  auto& library = engine::MaterialLibrary::Instance();
  library.Get("World/Building").SetGlobalTint(std::string(OrvaneColorTheme::kBuildingGlobal));
  engine::Material& water = library.Get("World/Water");
  water.SetGlobalTint(std::string(OrvaneColorTheme::kWaterGlobal));
}

BackgroundManager& BackgroundBuilder::Build(engine::Scene& scene, const BackgroundBuildDef& def) {
  TintWorldMaterials();
  engine::GameObject& root = scene.CreateObject("Background", def.parent);
  BackgroundManager& manager = root.AddComponent<BackgroundManager>();

  Universe& cubes = Field(scene, root.transform(), "TallBuildings", def);
  cubes.objectTypes = {
      {"Tower", Block("Tower", engine::PrimitiveShape::Box, {8, 30, 8}), 0.22f},
      {"Block", Block("Block", engine::PrimitiveShape::Box, {12, 18, 12}), 0.18f},
      {"Spire", Block("Spire", engine::PrimitiveShape::Box, {5, 38, 5}), 0.08f},
  };
  manager.tallBuildingsUniverse = &cubes;

  Universe& pyramids = Field(scene, root.transform(), "Pyramids", def);
  pyramids.objectTypes = {
      {"Pyramid", Block("Pyramid", engine::PrimitiveShape::Pyramid, {20, 24, 20}), 0.25f},
      {"TallPyramid", Block("TallPyramid", engine::PrimitiveShape::Pyramid, {14, 34, 14}), 0.12f},
      {"LowPyramid", Block("LowPyramid", engine::PrimitiveShape::Pyramid, {28, 12, 28}), 0.1f},
  };
  manager.pyramidUniverse = &pyramids;

  // A sparse far skyline with the tall buildings: domes where a level starts, masts by its end.
  BackgroundBuildDef far = def;
  // Fewer cells but wider ones: 5 x 64 = 320 units across, against 9 x 28 = 252 for a default
  // field.
  far.gridSize = {5, 1, 6};
  far.spawnDistance = {64, 1, 64};
  Universe& skyline = Field(scene, root.transform(), "Skyline", far);
  skyline.objectTypes = {
      {"Dome", Block("Dome", engine::PrimitiveShape::Sphere, {18, 22, 18}), 1.0f},
      {"Mast", Block("Mast", engine::PrimitiveShape::Box, {3, 46, 3}), 0.0f},
  };
  // The mix sits on the skyline's own object, whose position it reads, so it depends on SetAnchor
  // making that object ride with the anchor.
  auto& mix = skyline.gameObject().AddComponent<ChangeChanceAlongAxis>();
  mix.axis = Axis::Z;
  mix.lower = 0.0f;
  mix.upper = 400.0f;
  mix.lowerType = "Dome";
  mix.upperType = "Mast";
  // The skyline draws from a member of the manager, so the manager must live as long as the
  // skyline does.
  skyline.randomizer = &manager.skylineRandom;
  manager.skylineUniverse = &skyline;

  engine::GameObject& water = scene.CreateObject("Water", &root.transform());
  auto& plane = water.AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Quad,
                                                         &engine::MaterialLibrary::Instance().Get("World/Water"));
  plane.size = {def.waterSize, 1, def.waterSize};
  plane.castShadows = false;
  // Water stays hidden until ReinitializeBackground gets settings that enable it.
  water.SetActive(false);
  manager.water = &water.transform();
  return manager;
}

}  // namespace Orvn
