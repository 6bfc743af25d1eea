/*
 * Reads and writes one shop item's fields straight through to the item data tables, holding
 * nothing but the key and a pointer to the tables. Getters look the field up on each call, so they
 * see writes made through other records of the same key. The setters share one path: compare,
 * store, then Saved(), which saves and tells the listeners.
 */
#include "game/shop/GDEShopItemData.h"

#include "game/hero/look/RepresentationAsset.h"
#include "game/shop/GameDataManager.h"

namespace Orvn {

// Keeps the address of the tables, which therefore have to outlive the record.
GDEShopItemData::GDEShopItemData(std::string key, engine::ItemDataTables& tables)
    : tables_(&tables), key_(std::move(key)) {}

// A key that belongs to a record of another schema does not count as a shop item.
bool GDEShopItemData::Exists() const { return !key_.empty() && tables_->SchemaOf(key_) == kSchema; }

bool GDEShopItemData::IsPurchased() const { return tables_->GetBool(key_, "IsPurchased"); }
bool GDEShopItemData::IsNew() const { return tables_->GetBool(key_, "IsNew"); }
int32_t GDEShopItemData::CurrentUnlockAmount() const { return tables_->GetInt(key_, "CurrentUnlockAmount"); }
float GDEShopItemData::UnlockProgress() const { return tables_->GetFloat(key_, "UnlockProgress"); }
int32_t GDEShopItemData::Category() const { return tables_->GetInt(key_, "Category"); }
int32_t GDEShopItemData::Rarity() const { return tables_->GetInt(key_, "Rarity"); }
int32_t GDEShopItemData::TargetUnlockAmount() const { return tables_->GetInt(key_, "TargetUnlockAmount"); }
float GDEShopItemData::Price() const { return tables_->GetFloat(key_, "Price"); }
std::string GDEShopItemData::RepresentationPrefab() const { return tables_->GetString(key_, "RepresentationPrefab"); }
std::string GDEShopItemData::ItemImage() const { return tables_->GetString(key_, "ItemImage"); }

// An equal value returns early, so repeating a write costs no save and wakes no listener.
void GDEShopItemData::SetIsPurchased(bool value) {
  if (value == IsPurchased()) return;
  tables_->SetBool(key_, "IsPurchased", value);
  Saved();
}

void GDEShopItemData::SetIsNew(bool value) {
  if (value == IsNew()) return;
  tables_->SetBool(key_, "IsNew", value);
  Saved();
}

void GDEShopItemData::SetCurrentUnlockAmount(int32_t value) {
  if (value == CurrentUnlockAmount()) return;
  tables_->SetInt(key_, "CurrentUnlockAmount", value);
  Saved();
}

void GDEShopItemData::SetUnlockProgress(float value) {
  if (value == UnlockProgress()) return;
  tables_->SetFloat(key_, "UnlockProgress", value);
  Saved();
}

// Listeners are told even while a SaveBatch is open, so they can hear of a change before it is on
// disk; reading the record already gives them the new value.
void GDEShopItemData::Saved() {
  GameDataManager::SaveData(*tables_);
  GameDataManager::ItemChanged(key_);
}

const engine::Prefab* GDEShopItemData::Representation(const engine::AssetLookup& assets) const {
  // The cast turns both a missing asset and one of another type into null.
  auto* look = dynamic_cast<RepresentationAsset*>(assets.FindAsset(RepresentationPrefab()));
  return look ? &look->Template() : nullptr;
}

}  // namespace Orvn

void engine::FieldCodec<Orvn::GDEShopItemData>::Read(const FieldReader& r, const std::string& field,
                                                     const nlohmann::json& j, Orvn::GDEShopItemData& out) {
  std::string key;
  FieldCodec<std::string>::Read(r, field, j, key);
  Orvn::GDEShopItemData item(std::move(key));
  // The check waits until the tables are open, because before that no key could be confirmed.
  if (item.Tables().IsInitialized() && !item.Exists())
    r.Fail(field, fmt::format("the key of a shop item in the item data tables, found \"{}\"", item.key()));
  out = std::move(item);
}
