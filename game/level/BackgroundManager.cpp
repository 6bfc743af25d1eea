/*
 * Switches between the background's fields and places its water. ReinitializeBackground rebuilds
 * at most one main field, adding the skyline only when the tall buildings are chosen. References
 * that are not set are skipped.
 */
#include "game/level/BackgroundManager.h"

#include "engine/scene/GameObject.h"

namespace Orvn {

void BackgroundManager::ReinitializeBackground(const BackgroundGenerationSettings& settings) {
  // All three are cleared first, so nothing of the previous theme remains when the new one picks
  // another field or none.
  if (Universe* u = tallBuildingsUniverse.Get()) u->ClearGrid();
  if (Universe* u = pyramidUniverse.Get()) u->ClearGrid();
  if (Universe* u = skylineUniverse.Get()) u->ClearGrid();
  Universe* chosen = nullptr;
  switch (settings.BuildingType()) {
    case BuildingType::TallCubes: chosen = tallBuildingsUniverse.Get(); break;
    case BuildingType::Pyramids: chosen = pyramidUniverse.Get(); break;
    case BuildingType::None: break;
  }
  if (chosen) chosen->Reinitialize();
  if (Universe* u = skylineUniverse.Get(); u && chosen && chosen == tallBuildingsUniverse.Get()) u->Reinitialize();
  if (engine::Transform* plane = water.Get()) plane->gameObject().SetActive(settings.WaterEnabled());
  // The height is applied even while the water is hidden.
  SetWaterY(settings.WaterLevelHeight());
}

void BackgroundManager::SetWaterY(float y) {
  engine::Transform* plane = water.Get();
  if (!plane) return;
  engine::Vector3 p = plane->position();
  plane->SetPosition({p.x, y, p.z});
}

void BackgroundManager::SetAnchor(engine::Transform* anchor) {
  for (Universe* field : {tallBuildingsUniverse.Get(), pyramidUniverse.Get(), skylineUniverse.Get()})
    if (field) field->anchor = anchor;
  // The skyline's field rides with what it follows: its mix reads where it is.
  if (Universe* u = skylineUniverse.Get(); u && anchor) {
    // A null anchor clears the fields' anchors above but leaves the skyline under its present
    // parent.
    u->transform().SetParent(anchor, false);
    u->transform().SetLocalPosition({0, 0, 0});
  }
}

}  // namespace Orvn
