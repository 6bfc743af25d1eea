#include "game/level/BackgroundManager.h"

#include "engine/scene/GameObject.h"

namespace Orvn {

void BackgroundManager::ReinitializeBackground(const BackgroundGenerationSettings& settings) {
  if (Universe* u = tallBuildingsUniverse.Get()) u->ClearGrid();
  if (Universe* u = pyramidUniverse.Get()) u->ClearGrid();
  Universe* chosen = nullptr;
  switch (settings.BuildingType()) {
    case BuildingType::TallCubes: chosen = tallBuildingsUniverse.Get(); break;
    case BuildingType::Pyramids: chosen = pyramidUniverse.Get(); break;
    case BuildingType::None: break;
  }
  if (chosen) chosen->Reinitialize();
  if (engine::Transform* plane = water.Get()) plane->gameObject().SetActive(settings.WaterEnabled());
  SetWaterY(settings.WaterLevelHeight());
}

void BackgroundManager::SetWaterY(float y) {
  engine::Transform* plane = water.Get();
  if (!plane) return;
  engine::Vector3 p = plane->position();
  plane->SetPosition({p.x, y, p.z});
}

void BackgroundManager::SetAnchor(engine::Transform* anchor) {
  for (Universe* field : {tallBuildingsUniverse.Get(), pyramidUniverse.Get()})
    if (field) field->anchor = anchor;
}

}  // namespace Orvn
