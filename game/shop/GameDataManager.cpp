/*
 * Opens the item data tables once, and decides when changes to them reach the disk. Writers call
 * SaveData, which saves at once or, inside a SaveBatch, only notes the tables; the outermost batch
 * to close then saves each noted one. The batch depth, the noted tables and the listeners are
 * shared by the whole program without a lock, so calls have to come from one thread.
 */
#include "game/shop/GameDataManager.h"

#include <map>
#include <set>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"

namespace Orvn {

namespace {
// Counts open batches, so they can nest: with two open, the inner close goes from 2 to 1 and saves
// nothing, and the outer one reaches 0 and saves.
int batchDepth = 0;
// Tables written to while a batch was open, saved when it closes.
std::set<engine::ItemDataTables*>& Pending() {
  static std::set<engine::ItemDataTables*> pending;
  return pending;
}
std::map<int, std::function<void(const std::string&)>>& ItemListeners() {
  static std::map<int, std::function<void(const std::string&)>> listeners;
  return listeners;
}
int nextItemListener = 0;
}  // namespace

int GameDataManager::AddItemChangedListener(std::function<void(const std::string& key)> onChanged) {
  ItemListeners()[++nextItemListener] = std::move(onChanged);
  return nextItemListener;
}

void GameDataManager::RemoveItemChangedListener(int id) { ItemListeners().erase(id); }

void GameDataManager::ItemChanged(const std::string& key) {
  // A listener may remove itself or another while being told.
  const auto listeners = ItemListeners();
  // The live map is checked before each call, so a listener removed earlier in the round is not
  // called.
  for (const auto& [id, fn] : listeners)
    if (ItemListeners().count(id)) fn(key);
}

void GameDataManager::Initialize() {
  engine::ItemDataTables& tables = engine::ItemDataTables::Current();
  if (tables.IsInitialized()) return;
  Initialize(tables, engine::AssetRegistry::DefaultContentDir() / "gde_data.json", {});
}

void GameDataManager::Initialize(engine::ItemDataTables& tables, const std::filesystem::path& shippedFile,
                                 const std::filesystem::path& dataFolder) {
  if (tables.IsInitialized()) return;
  tables.Init(shippedFile, dataFolder);
  engine::Log::Debug(engine::Log::Line("GameDataManager", "Initialized the item data tables from " +
                                                              shippedFile.filename().string()));
}

bool GameDataManager::SaveData(engine::ItemDataTables& tables) {
  if (batchDepth > 0) {
    // True here means noted, not written. The set holds a table once however often it is changed.
    Pending().insert(&tables);
    return true;
  }
  return tables.Save();
}

GameDataManager::SaveBatch::SaveBatch() { ++batchDepth; }

GameDataManager::SaveBatch::~SaveBatch() {
  if (--batchDepth > 0) return;
  // Taken out first: a save may hold a new batch of its own.
  const std::vector<engine::ItemDataTables*> pending(Pending().begin(), Pending().end());
  Pending().clear();
  // The depth is already 0, so a SaveData made from within a save writes directly instead of being
  // noted again.
  for (engine::ItemDataTables* tables : pending) tables->Save();
}

void GameDataManager::Awake() {
  Initialize(engine::ItemDataTables::Current(),
             dataAsset.empty() ? engine::AssetRegistry::DefaultContentDir() / "gde_data.json" : dataAsset, {});
}

}  // namespace Orvn
