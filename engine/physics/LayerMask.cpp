/*
 * Keeps one process-wide table of layer names and turns names into numbers and masks through it.
 * The table is built on first use, with two layers named.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[LayerMask::kIgnoreRaycastLayer] = "Ignore Raycast";
    return n;
  }();
  return names;
}

}  // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t v = 0;
  for (std::string_view n : names)
    if (int l = NameToLayer(n); l >= 0) v |= 1u << l;
  return LayerMask(v);
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this check an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  auto& names = Names();
  // If two layers share a name, the lower number wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

// The reference points into the table, so a later SetLayerName shows through it.
const std::string& LayerMask::LayerToName(int layer) {
  static const std::string empty;
  if (layer < 0 || layer >= kLayerCount) return empty;
  return Names()[static_cast<size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) return false;
  Names()[static_cast<size_t>(layer)] = std::move(name);
  return true;
}

}  // namespace engine
