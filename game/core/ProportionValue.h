#pragma once
// A (weight, value) pair and the weighted choice over a list of them.
//
// The walk compares each weight (as a double) with the draw and subtracts in single
// precision, so ties at a boundary move on to the next entry and zero weights are
// never taken while a positive weight follows. A draw that reaches the total (the
// float range may return its upper end, and float subtraction may leave a little
// over) falls to the last entry with a positive weight instead of choosing nothing.
#include <cstdint>
#include <utility>

#include "game/core/GlobalRandomSource.h"
#include "game/core/Randomizer.h"

template <typename T>
struct ProportionValue {
  double Proportion = 0.0;
  T Value{};

  static ProportionValue Create(double proportion, T value) { return ProportionValue{proportion, std::move(value)}; }

  template <typename Collection>
  static double GetTotalWeight(const Collection& collection) {
    double total = 0.0;
    for (const ProportionValue& entry : collection) total += entry.Proportion;
    return total;
  }

  // One float draw in [0, total] from `randomizer`, or from the global source when it is
  // null. Returns the chosen entry, or null when no entry has a positive weight.
  template <typename Collection>
  static const ProportionValue* ChooseByRandom(const Collection& collection, Randomizer* randomizer = nullptr) {
    const float total = static_cast<float>(GetTotalWeight(collection));
    float b = randomizer ? randomizer->Range(0.0f, total) : GlobalRandomSource::Range(0.0f, total);
    const ProportionValue* lastPositive = nullptr;
    for (const ProportionValue& entry : collection) {
      if (entry.Proportion > static_cast<double>(b)) return &entry;
      b = b - static_cast<float>(entry.Proportion);
      if (entry.Proportion > 0.0) lastPositive = &entry;
    }
    return lastPositive;
  }
};

using ProportionValueInt = ProportionValue<int32_t>;
