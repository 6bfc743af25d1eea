#pragma once
// One shop item: a record of schema "ShopItem" in the item data tables.
//
// A record is a view of its key in the tables, not a copy: every record of a key
// reads the tables' current value (the saved value where there is one, else the
// shipped one), so an item won from a chest shows as owned in the shop, in a reward
// and on the hero at once. Writing a field that changes at run time stores it when
// it differs from what the tables hold, and the tables are saved at once (unless a
// GameDataManager::SaveBatch is open, which saves once when it closes): an unlock
// survives the game being killed right after it.
//
// Records are small values (the key and the tables) and compare by key.
#include <cstdint>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/itemdata/ItemDataTables.h"
#include "engine/scene/Prefab.h"

namespace engine {
class AssetLookup;
}

namespace Orvn {

enum class ShopItemCategory : int32_t { Character = 0, RollerSkates = 1 };
enum class Rarity : int32_t { Common = 0, UnCommon = 1, Rare = 2, VeryRare = 3 };
enum class UnlockMode : int32_t { Unknown = -1, Shop = 0, Gift = 1, WatchAds = 2, Buy = 3, VIP = 4, Events = 5 };

class GDEShopItemData {
 public:
  static constexpr const char* kSchema = "ShopItem";

  // No item: an empty key that reads every field as its default.
  GDEShopItemData() : tables_(&engine::ItemDataTables::Current()) {}
  explicit GDEShopItemData(std::string key, engine::ItemDataTables& tables = engine::ItemDataTables::Current());

  const std::string& key() const { return key_; }
  // Whether the tables hold a shop item of this key.
  bool Exists() const;
  engine::ItemDataTables& Tables() const { return *tables_; }

  bool IsPurchased() const;
  void SetIsPurchased(bool value);
  bool IsNew() const;
  void SetIsNew(bool value);
  int32_t CurrentUnlockAmount() const;
  void SetCurrentUnlockAmount(int32_t value);
  float UnlockProgress() const;
  void SetUnlockProgress(float value);

  int32_t Category() const;
  int32_t Rarity() const;
  int32_t TargetUnlockAmount() const;
  float Price() const;
  // The name of the look's template (a representation asset) and of the item's picture.
  std::string RepresentationPrefab() const;
  std::string ItemImage() const;

  // The look's template, found among `assets` by RepresentationPrefab; none when no
  // representation asset has that name.
  const engine::Prefab* Representation(const engine::AssetLookup& assets) const;

  friend bool operator==(const GDEShopItemData& a, const GDEShopItemData& b) { return a.key_ == b.key_; }

 private:
  void Saved();

  engine::ItemDataTables* tables_;
  std::string key_;
};

// The record's two enumerated fields read as their enumerations.
struct GDEShopItemExtensions {
  static ShopItemCategory Category(const GDEShopItemData& item) { return static_cast<ShopItemCategory>(item.Category()); }
  static Orvn::Rarity Rarity(const GDEShopItemData& item) { return static_cast<Orvn::Rarity>(item.Rarity()); }
};

}  // namespace Orvn

// In content a shop item is its key: "Skates_Rare_Tiger". Once the item data tables are
// open, a key they do not hold as a shop item is refused.
template <>
struct engine::FieldCodec<Orvn::GDEShopItemData> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, Orvn::GDEShopItemData& out);
};
