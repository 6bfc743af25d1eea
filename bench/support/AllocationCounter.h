#pragma once
// Counts the heap allocations the benchmark binary makes (every operator new), so a
// benchmark can show how many a frame costs.
#include <cstdint>

namespace benchsupport {

// Allocations since the program started.
uint64_t AllocationCount();

}  // namespace benchsupport
