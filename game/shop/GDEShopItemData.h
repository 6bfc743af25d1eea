#pragma once
// One shop item: a record of schema "ShopItem" in the item data tables. A record
// reads every field when it is made (the saved value where there is one, else the
// shipped one) and keeps them; writing a field that changes at run time stores it
// in the tables when it differs from what the record holds. Records of one key are
// not shared: another record of the same key sees a change only when made anew.
#include <cstdint>
#include <string>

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

  explicit GDEShopItemData(std::string key, engine::ItemDataTables& tables = engine::ItemDataTables::Current());

  const std::string& key() const { return key_; }

  bool IsPurchased() const { return isPurchased_; }
  void SetIsPurchased(bool value);
  bool IsNew() const { return isNew_; }
  void SetIsNew(bool value);
  int32_t CurrentUnlockAmount() const { return currentUnlockAmount_; }
  void SetCurrentUnlockAmount(int32_t value);
  float UnlockProgress() const { return unlockProgress_; }
  void SetUnlockProgress(float value);

  int32_t Category() const { return category_; }
  int32_t Rarity() const { return rarity_; }
  int32_t TargetUnlockAmount() const { return targetUnlockAmount_; }
  float Price() const { return price_; }
  // The name of the look's template (a representation asset) and of the item's picture.
  const std::string& RepresentationPrefab() const { return representationPrefab_; }
  const std::string& ItemImage() const { return itemImage_; }

  // The look's template, found among `assets` by RepresentationPrefab; none when no
  // representation asset has that name.
  const engine::Prefab* Representation(const engine::AssetLookup& assets) const;

 private:
  engine::ItemDataTables* tables_;
  std::string key_;
  bool isPurchased_ = false;
  bool isNew_ = false;
  int32_t category_ = 0;
  int32_t rarity_ = 0;
  int32_t currentUnlockAmount_ = 0;
  int32_t targetUnlockAmount_ = 0;
  float price_ = 0.0f;
  float unlockProgress_ = 0.0f;
  std::string representationPrefab_;
  std::string itemImage_;
};

// The record's two enumerated fields read as their enumerations.
struct GDEShopItemExtensions {
  static ShopItemCategory Category(const GDEShopItemData& item) { return static_cast<ShopItemCategory>(item.Category()); }
  static Orvn::Rarity Rarity(const GDEShopItemData& item) { return static_cast<Orvn::Rarity>(item.Rarity()); }
};

}  // namespace Orvn
