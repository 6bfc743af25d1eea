#pragma once
// One colour theme: the world's six tints and the background that goes with them.
#include "engine/assets/DataAsset.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "game/core/Collection.h"
#include "game/level/BackgroundGenerationSettings.h"

namespace Orvn {

class OrvaneThemeAsset : public engine::DataAsset {
 public:
  engine::Color skyBoxTint = engine::Colors::white;
  engine::Color buildingTint = engine::Colors::white;
  engine::Color groundTint = engine::Colors::white;
  engine::Color hazardColor = engine::Colors::white;
  engine::Color fogColor = engine::Colors::white;
  engine::Color waterTint = engine::Colors::white;
  Orvn::BackgroundGenerationSettings backgroundGenerationSettings;

  const engine::Color& SkyBoxTint() const { return skyBoxTint; }
  const engine::Color& BuildingTint() const { return buildingTint; }
  const engine::Color& GroundTint() const { return groundTint; }
  const engine::Color& HazardColor() const { return hazardColor; }
  const engine::Color& FogColor() const { return fogColor; }
  const engine::Color& WaterTint() const { return waterTint; }
  const Orvn::BackgroundGenerationSettings& BackgroundGenerationSettings() const { return backgroundGenerationSettings; }

  // Colours are [r, g, b(, a)] in 0..1.
  void Read(engine::FieldReader& r) override;
};

// The themes a level slot cycles through, in content order.
class ColorThemeCollection : public Collection<engine::Ref<OrvaneThemeAsset>> {
 public:
  // Unlike other collections a list of themes may name one theme twice.
  void Read(engine::FieldReader& r) override;
};

}  // namespace Orvn
