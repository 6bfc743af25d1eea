#pragma once
// Flow-graph action: re-seeds the process-wide random source.
#include <cstdint>

class SetRandomSeed {
 public:
  int32_t newSeed = 0;

  // Ends at once; returns the success it ends with.
  bool OnExecute();
};
