#pragma once
// What the rows of level marks read of the level slots (the level settings of a
// world, in order). The level settings collection is adapted to it where the
// scene is assembled.
#include <cstdint>

namespace Orvn {

// One slot as a level mark shows it.
struct LevelSlot {
  int32_t index = -1;
  bool spawnKey = false;
};

class ILevelSlots {
 public:
  virtual ~ILevelSlots() = default;
  virtual int32_t SlotCount() const = 0;
  // `index` is in 0 .. SlotCount() - 1.
  virtual LevelSlot Slot(int32_t index) const = 0;
};

}  // namespace Orvn
