#pragma once
// One gift of the seasonal event: the heart balance that earns it (unless the remote
// requirement names one) and the jigsaw piece it reveals. The collection's order is the
// order gifts are earned and pieces revealed.
#include <cstdint>
#include <string>

#include "engine/assets/FieldReader.h"
#include "game/core/Collection.h"

namespace Orvn {

class VDGift {
 public:
  int32_t price = 0;
  std::string puzzlePiece;

  int32_t Price() const { return price; }
  const std::string& PuzzlePiece() const { return puzzlePiece; }

  // A gift that costs nothing would be opened at once, again and again: refused.
  void Read(engine::FieldReader& r);
  bool operator==(const VDGift&) const = default;
};

class VDGiftCollection final : public Collection<VDGift> {
 public:
  // At least one gift, each revealing a piece no other gift reveals.
  void Read(engine::FieldReader& r) override;
};

}  // namespace Orvn
