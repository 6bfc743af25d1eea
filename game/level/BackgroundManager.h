#pragma once
// Puts a theme's background behind the level: one of two object fields (or none)
// and the water plane at its height.
#include "engine/scene/Component.h"
#include "game/level/BackgroundGenerationSettings.h"
#include "game/level/Universe.h"
#include "game/core/SeedBasedRandomizer.h"

namespace Orvn {

class BackgroundManager final : public engine::Component {
 public:
  engine::Ref<Universe> tallBuildingsUniverse;
  engine::Ref<Universe> pyramidUniverse;
  // Far masts and domes behind the tall buildings; their mix changes along the level.
  engine::Ref<Universe> skylineUniverse;
  // The skyline's own draws, the same every run.
  SeedBasedRandomizer skylineRandom{20261225};
  engine::Ref<engine::Transform> water;

  void ReinitializeBackground(const BackgroundGenerationSettings& settings);
  // Moves the water plane to height y, keeping x and z.
  void SetWaterY(float y);
  // What both object fields scroll around (the hero, as it rides).
  void SetAnchor(engine::Transform* anchor);
};

}  // namespace Orvn
