/*
 * Converts level types to and from their content names.
 */
#include "game/level/LevelType.h"

#include <array>

namespace {
// The order must follow the enum's values, since both directions use the array index as the
// number.
constexpr std::array<std::string_view, 4> kNames = {"GemRush", "Obstacles", "Race", "Endless"};
}

std::string_view LevelTypeName(LevelType type) {
  const auto i = static_cast<size_t>(type);
  return i < kNames.size() ? kNames[i] : std::string_view("Unknown");
}

std::optional<LevelType> ParseLevelType(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<LevelType>(i);
  return std::nullopt;
}
