#pragma once
// Opens and saves the item data tables (the shop items, the equipped items, the
// tournament's opponents, the level records).
//
// Initialize() opens the tables in use once per run: the first call reads the shipped
// "gde_data" (and the player's saved values, when the tables have a data folder) and
// logs a line; later calls do nothing. Start-up calls it before any asset reads the
// tables; shared variables and item collections call it again before reading, which
// costs nothing.
//
// Changes to shop items and equipped items are saved at once through SaveData(), not
// only on the next focus change: a purchase, an unlock or an equip is on disk before
// the call that made it returns. Several changes that belong together (a reward that
// unlocks an item and equips it) go in one SaveBatch, which writes once when it closes.
//
// Whoever shows items (shop cells, reward cells, the hero) can hear every change of a shop
// item's state, wherever it was made, through AddItemChangedListener.
//
// As a scene component it opens the tables from `dataAsset` when created, and saves
// them whenever the application gains or loses focus.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/itemdata/ItemDataTables.h"
#include "engine/scene/Component.h"

namespace Orvn {

class GameDataManager : public engine::Component {
 public:
  static constexpr const char* kDataAssetName = "gde_data";

  // The shipped tables file (set in scene data); the content's gde_data.json when empty.
  std::filesystem::path dataAsset;

  static void Initialize();
  // Opens `tables` from the shipped file and the saved values of `dataFolder` (none when
  // empty), once; throws engine::ItemDataError on a malformed shipped file.
  static void Initialize(engine::ItemDataTables& tables, const std::filesystem::path& shippedFile,
                         const std::filesystem::path& dataFolder);
  // Saves the tables' changed values, unless a SaveBatch is open (it saves when it closes).
  // False when they could not be written (an error line says why; they stay pending).
  static bool SaveData(engine::ItemDataTables& tables = engine::ItemDataTables::Current());

  // Calls `onChanged` with the item's key after every change of a shop item's state
  // (owned, new, ads watched, progress), until removed; returns its id.
  static int AddItemChangedListener(std::function<void(const std::string& key)> onChanged);
  static void RemoveItemChangedListener(int id);
  // Tells the listeners; records call it after each change.
  static void ItemChanged(const std::string& key);

  // While one is alive, SaveData only notes that the tables need saving; the last one to
  // close saves the tables in use once.
  class SaveBatch {
   public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
  };

  void Awake() override;
  void OnApplicationFocus(bool focused) override { SaveData(); }
  std::string TypeName() const override { return "GameDataManager"; }
};

}  // namespace Orvn
