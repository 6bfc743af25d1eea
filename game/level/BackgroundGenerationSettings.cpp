/*
 * Reads a theme's background settings, turning the building's name into its enum value.
 */
#include "game/level/BackgroundGenerationSettings.h"

#include <string>

namespace Orvn {

void BackgroundGenerationSettings::Read(engine::FieldReader& r) {
  // Starting from "None" makes a missing name mean no buildings.
  std::string type = "None";
  r.Optional("buildingType", type);
  if (type == "None") {
    buildingType = Orvn::BuildingType::None;
  } else if (type == "TallCubes") {
    buildingType = Orvn::BuildingType::TallCubes;
  } else if (type == "Pyramids") {
    buildingType = Orvn::BuildingType::Pyramids;
  } else {
    // Reports the bad name with its field path; buildingType is not assigned here.
    r.Fail(r.Path("buildingType"), "\"None\", \"TallCubes\" or \"Pyramids\", found \"" + type + "\"");
  }
  r.Optional("waterEnabled", waterEnabled);
  r.Optional("waterLevelHeight", waterLevelHeight);
}

}  // namespace Orvn
