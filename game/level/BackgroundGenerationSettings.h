#pragma once
// What a theme puts behind the level: a field of tall cubes, of pyramids or
// nothing, and water at a height or none.
#include "engine/assets/FieldReader.h"
#include "game/core/BaseReference.h"

namespace Orvn {

enum class BuildingType { None = 0, TallCubes = 1, Pyramids = 2 };

struct BackgroundGenerationSettings {
  Orvn::BuildingType buildingType = Orvn::BuildingType::None;
  bool waterEnabled = false;
  BaseReference<float> waterLevelHeight;

  Orvn::BuildingType BuildingType() const { return buildingType; }
  bool WaterEnabled() const { return waterEnabled; }
  float WaterLevelHeight() const { return waterLevelHeight.Value(); }

  // buildingType is written by name ("None", "TallCubes", "Pyramids").
  void Read(engine::FieldReader& r);
};

}  // namespace Orvn
