#pragma once
// The live colours of the world, as the theme controller last set them.
//
// Each colour is a reference, normally to a ColorVariable that effects may also
// read. Every change also reaches the renderer as a global shader colour, which
// the world's materials name as their global tint; the globals are written when
// the asset is enabled, on every set through this asset, and on every write of
// the referenced variables (whoever writes them).
#include <array>
#include <string_view>

#include "engine/assets/DataAsset.h"
#include "engine/math/Math.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class OrvaneColorTheme : public engine::DataAsset {
 public:
  // The global shader colours the six tints are published as.
  static constexpr std::string_view kBuildingGlobal = "_BuildingColor";
  static constexpr std::string_view kFogGlobal = "_FogColor";
  static constexpr std::string_view kGroundGlobal = "_GroundColor";
  static constexpr std::string_view kHazardGlobal = "_HazardColor";
  static constexpr std::string_view kSkyGlobal = "_SkyColor";
  static constexpr std::string_view kWaterGlobal = "_WaterColor";

  BaseReference<engine::Color> buildingTint{engine::Colors::white};
  BaseReference<engine::Color> fogColor{engine::Colors::white};
  BaseReference<engine::Color> groundTint{engine::Colors::white};
  BaseReference<engine::Color> hazardColor{engine::Colors::white};
  BaseReference<engine::Color> skyBoxTint{engine::Colors::white};
  BaseReference<engine::Color> waterTint{engine::Colors::white};

  engine::Color BuildingTint() const { return buildingTint.Value(); }
  void BuildingTint(const engine::Color& c) { Set(buildingTint, kBuildingGlobal, c); }
  engine::Color FogColor() const { return fogColor.Value(); }
  void FogColor(const engine::Color& c) { Set(fogColor, kFogGlobal, c); }
  engine::Color GroundTint() const { return groundTint.Value(); }
  void GroundTint(const engine::Color& c) { Set(groundTint, kGroundGlobal, c); }
  engine::Color HazardColor() const { return hazardColor.Value(); }
  void HazardColor(const engine::Color& c) { Set(hazardColor, kHazardGlobal, c); }
  engine::Color SkyBoxTint() const { return skyBoxTint.Value(); }
  void SkyBoxTint(const engine::Color& c) { Set(skyBoxTint, kSkyGlobal, c); }
  engine::Color WaterTint() const { return waterTint.Value(); }
  void WaterTint(const engine::Color& c) { Set(waterTint, kWaterGlobal, c); }

  // Writes all six global colours from the current values.
  void PublishGlobals() const;

  void Read(engine::FieldReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void Set(BaseReference<engine::Color>& ref, std::string_view global, const engine::Color& c);
  void Listen(bool on);
  Callback<> onWrite_{this, &OrvaneColorTheme::Publish};
  void Publish() { PublishGlobals(); }
  bool listening_ = false;
};

}  // namespace Orvn
