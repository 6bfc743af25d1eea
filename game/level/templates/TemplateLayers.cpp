/*
 * Pairs eight layer numbers with names for the engine's masks; a layer added to the header needs
 * its line here before a mask can name it.
 */
#include "game/level/templates/TemplateLayers.h"

void TemplateLayers::RegisterNames() {
  engine::LayerMask::SetLayerName(Ground, "Ground");
  engine::LayerMask::SetLayerName(Rails, "Rails");
  engine::LayerMask::SetLayerName(Hazards, "Hazards");
  engine::LayerMask::SetLayerName(Collectables, "Collectables");
  engine::LayerMask::SetLayerName(Volumes, "Volumes");
  engine::LayerMask::SetLayerName(Scenery, "Scenery");
  engine::LayerMask::SetLayerName(Ramps, "Ramps");
  engine::LayerMask::SetLayerName(SpeedBoost, "SpeedBoost");
}
