#pragma once
// A shop category's equipped item: a shared variable of a shop item that stores the
// item's key in the item data tables (field prefVarKey of record prefKey, normally
// "EquippedCharacter" / "EquippedSkates" of "CurrentPlayer") and raises its change
// event with the record. The hero's look follows it (PlayerCharacterModelUpdater).
//   {"name": "EquippedCharacter", "kind": "GDEShopItemVariable", "defaultValue": "Character_Kira",
//    "isPref": true, "useGDE": true, "prefKey": "CurrentPlayer", "prefVarKey": "EquippedCharacter"}
//
// A write that changes the item is saved at once. A stored key that names no shop item
// (an old or edited save) loads the default item, with a warning.
#include <functional>
#include <map>

#include "engine/assets/FieldReader.h"
#include "game/core/Variable.h"
#include "game/hero/core/IShopItemSelection.h"
#include "game/shop/GDEShopItemData.h"

namespace Orvn {

struct ShopItemPersistence {
  static constexpr bool kCanBePref = true;
  static constexpr bool kItemTables = true;
  static GDEShopItemData Load(const BaseVariable<GDEShopItemData>& v);
  static void Save(const BaseVariable<GDEShopItemData>& v, const GDEShopItemData& value);
};

class GDEShopItemVariable : public Variable<GDEShopItemData, ShopItemPersistence>, public IShopItemSelection {
 public:
  // The equipped item's look, found among the assets the variable was read with (the
  // current registry when made in code).
  const engine::Prefab* SelectedRepresentationPrefab() const override;
  int AddSelectionListener(std::function<void()> onChanged) override;
  void RemoveSelectionListener(int id) override;

  void OnNewValueSet(const GDEShopItemData& value) override;
  void Read(engine::FieldReader& r) override;

 private:
  const engine::AssetLookup* looks_ = nullptr;
  std::map<int, std::function<void()>> selectionListeners_;
  int nextListener_ = 0;
};

}  // namespace Orvn
