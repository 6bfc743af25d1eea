/*
 * Loads the gifts and checks the rules the puzzle screen relies on: a positive price, a named
 * piece and no piece used twice.
 */
#include "game/meta/event/VDGift.h"

#include <set>

namespace Orvn {

void VDGift::Read(engine::FieldReader& r) {
  r.Required("price", price);
  r.Required("puzzlePiece", puzzlePiece);
  if (price <= 0) r.Fail(r.Path("price"), "a positive heart balance (a gift of price 0 is opened at once)");
  if (puzzlePiece.empty()) r.Fail(r.Path("puzzlePiece"), "the name of the jigsaw piece this gift reveals");
}

void VDGiftCollection::Read(engine::FieldReader& r) {
  Collection<VDGift>::Read(r);
  if (_list.empty()) r.Fail(r.Path("items"), "at least one gift");
  std::set<std::string> pieces;
  // If items 0 and 2 name the same piece, the insert fails at 2 and the error points to
  // items[2].puzzlePiece.
  for (size_t i = 0; i < _list.size(); ++i)
    if (!pieces.insert(_list[i].puzzlePiece).second)
      r.Fail(fmt::format("{}[{}].puzzlePiece", r.Path("items"), i),
             fmt::format("a piece no earlier gift reveals (\"{}\" is taken)", _list[i].puzzlePiece));
}

}  // namespace Orvn
