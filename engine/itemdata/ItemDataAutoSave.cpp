/*
 * Saves the given tables, or those current at that moment, on either focus change.
 */
#include "engine/itemdata/ItemDataAutoSave.h"

#include "engine/itemdata/ItemDataTables.h"

namespace engine {

void ItemDataAutoSave::OnApplicationFocus(bool focused) {
  (tables_ ? *tables_ : ItemDataTables::Current()).Save();
}

}  // namespace engine
