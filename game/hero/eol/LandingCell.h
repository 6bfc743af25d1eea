#pragma once
// One landing cell of the end-of-level area. The hero lights every cell it slides
// over (once each); the cell it rests in gives its Multiplier to the run's gems.
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/hero/core/ILandingCell.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Orvn {

class LandingCell : public engine::Component, public ILandingCell {
 public:
  static constexpr const char* kTag = "LandingCell";
  static constexpr const char* kActivateSound = "RewardingBling";

  engine::Ref<engine::Label> textComponent;
  engine::Ref<engine::Image> imageComponent;
  // The cell as drawn in the world; takes the image's colour (and its lighting up) when set.
  engine::Ref<engine::MeshRenderer> surface;
  float Multiplier = 1.0f;
  bool activated = false;

  void Initialize(const engine::Color& color, float multiplier);
  // Lights the cell; a cell already lit stays as it is.
  void Activate() override;
  float GetMultiplier() const override { return Multiplier; }

  // "x " and the multiplier as the game writes numbers ("x 1", "x 1.3").
  static std::string MultiplierText(float multiplier);

  std::string TypeName() const override { return "LandingCell"; }
};

}  // namespace Orvn
