#pragma once
// Templates from a fixed list: uniformly at random, or, with preventRepeating, by walking a
// copy shuffled when the kit enters the sequence, so every template comes once before any
// comes again. Draws come from the process-wide random source.
#include <cstdint>
#include <vector>

#include "engine/levelgen/CustomSequence.h"

class RandomSequence : public engine::CustomSequence {
 public:
  int32_t spawnCount = 1;
  bool preventRepeating = false;
  std::vector<const engine::Prefab*> segments;
  std::vector<const engine::Prefab*> shuffledSegments;
  int32_t segmentsSpawned = 0;

  void Initialize() override;
  // Null (with an error line) only for an empty list.
  const engine::Prefab* Next() override;
  const std::vector<const engine::Prefab*>& GetAllSegments() const { return segments; }
};
