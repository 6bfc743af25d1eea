#pragma once
// A uniform pick from a list through a randomizer (one integer draw).
#include <cstdint>
#include <stdexcept>
#include <string>

#include "game/core/Randomizer.h"

struct ListExtensions {
  // The element at randomizer.Range(0, size). An empty list is the caller's fault and
  // throws std::out_of_range (after the draw, so the sequence advances as it always does).
  template <typename List>
  static auto& GetRandomElement(List& list, Randomizer& randomizer) {
    const auto count = static_cast<int32_t>(list.size());
    const int32_t index = randomizer.Range(0, count);
    if (index < 0 || index >= count) {
      throw std::out_of_range("GetRandomElement: index " + std::to_string(index) + " is outside a list of " +
                              std::to_string(count));
    }
    return list[static_cast<size_t>(index)];
  }
};
