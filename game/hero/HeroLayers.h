#pragma once
// Layer numbers the hero's pieces test against. Scene data may use others; these
// are the defaults the components start with and the test scenes build on.
namespace Orvn::HeroLayers {

inline constexpr int Ground = 8;
inline constexpr int Rail = 9;
inline constexpr int Trigger = 10;
inline constexpr int Hero = 11;
inline constexpr int Character = 18;
inline constexpr int Ragdoll = 19;
inline constexpr int Ramp = 20;
inline constexpr int SpeedBoost = 21;

}  // namespace Orvn::HeroLayers
