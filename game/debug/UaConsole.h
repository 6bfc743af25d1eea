#pragma once
// The look console ("UAConsole" of category "Other"): one button per colour of the
// scene's look (sky, fog, water, buildings, ground, hazards). Editing one keeps the
// current theme for the levels that follow, hides the console and opens the colour
// picker on that colour; every pick recolours the scene at once, and the console shows
// again when the picker closes.
#include <array>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game/core/BaseReference.h"
#include "game/level/ThemeController.h"

namespace Orvn {

class UaConsole final : public engine::Component {
 public:
  static constexpr const char* kName = "UAConsole";
  static constexpr const char* kCategory = "Other";

  BaseReference<engine::Color> buildingTint{engine::Colors::white};
  BaseReference<engine::Color> fogColor{engine::Colors::white};
  BaseReference<engine::Color> groundTint{engine::Colors::white};
  BaseReference<engine::Color> hazardColor{engine::Colors::white};
  BaseReference<engine::Color> skyBoxTint{engine::Colors::white};
  BaseReference<engine::Color> waterTint{engine::Colors::white};
  // Whose current theme becomes permanent once a colour is edited.
  engine::Ref<ThemeController> themeController;
  // Swatches of the six colours beside their buttons, in the order of the buttons:
  // sky, fog, water, buildings, ground, hazards.
  std::array<engine::Ref<engine::Image>, 6> swatches;

  void SetBackgroundColor() { Edit(skyBoxTint); }
  void SetFogColor() { Edit(fogColor); }
  void SetWaterColor() { Edit(waterTint); }
  void SetBuildingColor() { Edit(buildingTint); }
  void SetGroundColor() { Edit(groundTint); }
  void SetHazardColor() { Edit(hazardColor); }
  void OnColorPickerClosed();
  void Update() override;

  std::string TypeName() const override { return "UaConsole"; }

 private:
  void Edit(BaseReference<engine::Color>& colour);
};

}  // namespace Orvn
