/*
 * Holds the live world colours and mirrors them to global shader colours. Writes through the asset
 * publish their one colour directly, while writes to the referenced variables reach Publish
 * through a listener, which sends all six again. OnEnable starts the listening and OnDisable ends
 * it.
 */
#include "game/level/OrvaneColorTheme.h"

#include "engine/render/Material.h"

namespace Orvn {

void OrvaneColorTheme::Set(BaseReference<engine::Color>& ref, std::string_view global, const engine::Color& c) {
  ref.Value(c);
  // A variable's listener publishes too; a constant has none, so publish here as well.
  engine::ShaderGlobals::SetColor(global, ref.Value());
}

void OrvaneColorTheme::PublishGlobals() const {
  engine::ShaderGlobals::SetColor(kBuildingGlobal, BuildingTint());
  engine::ShaderGlobals::SetColor(kFogGlobal, FogColor());
  engine::ShaderGlobals::SetColor(kGroundGlobal, GroundTint());
  engine::ShaderGlobals::SetColor(kHazardGlobal, HazardColor());
  engine::ShaderGlobals::SetColor(kSkyGlobal, SkyBoxTint());
  engine::ShaderGlobals::SetColor(kWaterGlobal, WaterTint());
}

void OrvaneColorTheme::Read(engine::FieldReader& r) {
  r.Optional("buildingTint", buildingTint);
  r.Optional("fogColor", fogColor);
  r.Optional("groundTint", groundTint);
  r.Optional("hazardColor", hazardColor);
  r.Optional("skyBoxTint", skyBoxTint);
  r.Optional("waterTint", waterTint);
}

void OrvaneColorTheme::Listen(bool on) {
  // Keeps registration paired: a repeated enable would otherwise add the listener twice.
  if (on == listening_) return;
  listening_ = on;
  for (BaseReference<engine::Color>* ref : {&buildingTint, &fogColor, &groundTint, &hazardColor, &skyBoxTint, &waterTint}) {
    if (on) {
      ref->AddListener(onWrite_);
    } else {
      ref->RemoveListener(onWrite_);
    }
  }
}

void OrvaneColorTheme::OnEnable() {
  Listen(true);
  // The listener only reports later writes, so the colours already held are sent once here.
  PublishGlobals();
}

void OrvaneColorTheme::OnDisable() { Listen(false); }

}  // namespace Orvn
