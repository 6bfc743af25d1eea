#pragma once
// A set of the 32 object layers, as casts and sensors filter by them.
// Layer names are a table the game fills (from its content) so masks can be written by name.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr int kIgnoreRaycastLayer = 2;

  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }
  // What casts use unless told otherwise: every layer but "Ignore Raycast" (2).
  static constexpr LayerMask DefaultRaycastLayers() { return LayerMask(~(1u << kIgnoreRaycastLayer)); }
  // The mask of the given layer numbers; numbers outside 0..31 are left out.
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    uint32_t v = 0;
    for (int l : layers)
      if (l >= 0 && l < kLayerCount) v |= 1u << l;
    return LayerMask(v);
  }
  // The mask of the named layers; unknown names are left out.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer) & 1u; }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
  constexpr LayerMask operator~() const { return LayerMask(~value); }
  constexpr bool operator==(const LayerMask&) const = default;

  // Layer number of a name, -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // Name of a layer, empty when it has none (or the number is out of range).
  static const std::string& LayerToName(int layer);
  // Returns false (and changes nothing) for a number outside 0..31.
  static bool SetLayerName(int layer, std::string name);
};

}  // namespace engine
