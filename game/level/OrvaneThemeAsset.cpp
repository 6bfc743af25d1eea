/*
 * Loads single colour themes, whose fields are all optional, and the list of themes, which is
 * required.
 */
#include "game/level/OrvaneThemeAsset.h"

namespace Orvn {

void OrvaneThemeAsset::Read(engine::FieldReader& r) {
  r.Optional("skyBoxTint", skyBoxTint);
  r.Optional("buildingTint", buildingTint);
  r.Optional("groundTint", groundTint);
  r.Optional("hazardColor", hazardColor);
  r.Optional("fogColor", fogColor);
  r.Optional("waterTint", waterTint);
  r.Optional("backgroundGenerationSettings", backgroundGenerationSettings);
}

void ColorThemeCollection::Read(engine::FieldReader& r) {
  r.Required("items", _list);
  // Null entries are reported by position, such as items[2], so that users of the list can expect
  // a theme in each place.
  for (size_t i = 0; i < _list.size(); ++i)
    if (!_list[i]) r.Fail(fmt::format("items[{}]", i), "the name of an OrvaneThemeAsset, found null");
}

}  // namespace Orvn
