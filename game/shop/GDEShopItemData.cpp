#include "game/shop/GDEShopItemData.h"

#include "engine/assets/FieldReader.h"
#include "game/hero/look/RepresentationAsset.h"

namespace Orvn {

GDEShopItemData::GDEShopItemData(std::string key, engine::ItemDataTables& tables)
    : tables_(&tables), key_(std::move(key)) {
  const engine::ItemDataTables& t = tables;
  isPurchased_ = t.GetBool(key_, "IsPurchased");
  isNew_ = t.GetBool(key_, "IsNew");
  category_ = t.GetInt(key_, "Category");
  rarity_ = t.GetInt(key_, "Rarity");
  currentUnlockAmount_ = t.GetInt(key_, "CurrentUnlockAmount");
  targetUnlockAmount_ = t.GetInt(key_, "TargetUnlockAmount");
  price_ = t.GetFloat(key_, "Price");
  unlockProgress_ = t.GetFloat(key_, "UnlockProgress");
  representationPrefab_ = t.GetString(key_, "RepresentationPrefab");
  itemImage_ = t.GetString(key_, "ItemImage");
}

void GDEShopItemData::SetIsPurchased(bool value) {
  if (value == isPurchased_) return;
  isPurchased_ = value;
  tables_->SetBool(key_, "IsPurchased", value);
}

void GDEShopItemData::SetIsNew(bool value) {
  if (value == isNew_) return;
  isNew_ = value;
  tables_->SetBool(key_, "IsNew", value);
}

void GDEShopItemData::SetCurrentUnlockAmount(int32_t value) {
  if (value == currentUnlockAmount_) return;
  currentUnlockAmount_ = value;
  tables_->SetInt(key_, "CurrentUnlockAmount", value);
}

void GDEShopItemData::SetUnlockProgress(float value) {
  if (value == unlockProgress_) return;
  unlockProgress_ = value;
  tables_->SetFloat(key_, "UnlockProgress", value);
}

const engine::Prefab* GDEShopItemData::Representation(const engine::AssetLookup& assets) const {
  auto* look = dynamic_cast<RepresentationAsset*>(assets.FindAsset(representationPrefab_));
  return look ? &look->Template() : nullptr;
}

}  // namespace Orvn
