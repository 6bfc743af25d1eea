/*
 * Keeps the installed tables as a bare pointer, so they must stay alive until SetCurrent replaces
 * them.
 */
#include "game/core/ItemDataFields.h"

namespace Orvn {
namespace {

ItemDataFields*& Slot() {
  static ItemDataFields* current = nullptr;
  return current;
}

}  // namespace

ItemDataFields& ItemDataFields::Current() {
  static MemoryItemDataFields standIn;
  return Slot() ? *Slot() : standIn;
}

void ItemDataFields::SetCurrent(ItemDataFields* fields) { Slot() = fields; }

}  // namespace Orvn
