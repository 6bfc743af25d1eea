#pragma once
// Saves the item data tables whenever the application gains or loses focus, so the
// player's unlocks survive the app being sent away and killed.
#include "engine/scene/Component.h"

namespace engine {

class ItemDataTables;

class ItemDataAutoSave : public Component {
 public:
  // Saves ItemDataTables::Current() unless other tables are given.
  explicit ItemDataAutoSave(ItemDataTables* tables = nullptr) : tables_(tables) {}
  void OnApplicationFocus(bool focused) override;
  std::string TypeName() const override { return "ItemDataAutoSave"; }

 private:
  ItemDataTables* tables_;
};

}  // namespace engine
