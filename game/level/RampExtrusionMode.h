#pragma once
// How ramps are stretched to the hero's speed.
#include <cstdint>

enum class RampExtrusionMode : int32_t { UseBaseSpeed = 0, UseLevelBasedSpeedIncrements = 1 };
