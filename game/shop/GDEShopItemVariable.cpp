/*
 * Keeps an equipped item across runs by storing its key, and tells the hero's look when it
 * changes. Loading turns the stored key back into a record or falls back to the default; saving
 * writes the key and goes through GameDataManager, so an open SaveBatch delays the write.
 */
#include "game/shop/GDEShopItemVariable.h"

#include "engine/assets/AssetRegistry.h"
#include "game/shop/GameDataManager.h"

namespace Orvn {

GDEShopItemData ShopItemPersistence::Load(const BaseVariable<GDEShopItemData>& v) {
  engine::ItemDataTables& tables = v._defaultValue.Tables();
  GameDataManager::Initialize();
  const std::string key = tables.GetString(v._prefKey, v._prefVarKey, v._defaultValue.key());
  GDEShopItemData item(key, tables);
  // An empty key is accepted as it is and means nothing is equipped; the fallback is for a key
  // that names no shop item.
  if (item.Exists() || key.empty()) return item;
  engine::Log::Warning(engine::Log::Line(
      "GDEShopItemVariable", fmt::format("{}: the stored item \"{}\" is no shop item; wearing {} instead", v.name(), key,
                                         v._defaultValue.key())));
  return v._defaultValue;
}

void ShopItemPersistence::Save(const BaseVariable<GDEShopItemData>& v, const GDEShopItemData& value) {
  engine::ItemDataTables& tables = value.Tables();
  tables.SetString(v._prefKey, v._prefVarKey, value.key());
  GameDataManager::SaveData(tables);
}

const engine::Prefab* GDEShopItemVariable::SelectedRepresentationPrefab() const {
  const engine::AssetLookup* looks = looks_ ? looks_ : engine::AssetRegistry::Current();
  if (!looks || Value().key().empty()) return nullptr;
  return Value().Representation(*looks);
}

int GDEShopItemVariable::AddSelectionListener(std::function<void()> onChanged) {
  // Ids start at 1 and are not reused, so an old id cannot remove a newer listener.
  selectionListeners_[++nextListener_] = std::move(onChanged);
  return nextListener_;
}

void GDEShopItemVariable::RemoveSelectionListener(int id) { selectionListeners_.erase(id); }

void GDEShopItemVariable::OnNewValueSet(const GDEShopItemData& value) {
  Variable::OnNewValueSet(value);
  // A listener may remove itself (the hero going away while its look changes).
  std::map<int, std::function<void()>> listeners = selectionListeners_;
  // Walks the copy but checks the live map: a listener removed during the round is skipped, and
  // one added during it waits for the next change.
  for (auto& [id, fn] : listeners)
    if (selectionListeners_.count(id)) fn();
}

void GDEShopItemVariable::Read(engine::FieldReader& r) {
  looks_ = r.Lookup();
  Variable::Read(r);
}

}  // namespace Orvn
