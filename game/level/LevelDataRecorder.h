#pragma once
// Writes a record of every level the loader loads into item data tables of its own (never
// the player's saved tables): schema "Level", key "Level-<number>", with the level's type,
// the gems it offers, the features its kinds need ("x" or empty), the templates of its
// segments and the seconds they took (from the segment data collection).
//
// Every segment between the first and the last is a module: Module01, Module02, ... as many
// as the level has (a long level keeps them all).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/itemdata/ItemDataTables.h"
#include "engine/scene/Component.h"
#include "game/level/Collectable.h"
#include "game/level/LevelSegmentCoreCollection.h"
#include "game/level/LevelSettings.h"
#include "game/level/SegmentDataCollection.h"
#include "game/level/UnlockableSegmentAssetCollection.h"

class LevelLoader;

class LevelDataRecorder : public engine::Component {
 public:
  static constexpr const char* kSchema = "Level";
  // The feature fields and the feature key each marks, in record order.
  static const std::vector<std::pair<std::string, std::string>>& FeatureFields();
  static std::string RecordKey(int32_t levelIndex) { return "Level-" + std::to_string(levelIndex + 1); }
  static std::string ModuleField(size_t n);

  engine::Ref<SegmentDataCollection> segmentDataCollection;
  // Where the records go; none records nothing.
  engine::ItemDataTables* tables = nullptr;

  void RegisterLevelData(int32_t levelIndex, const LevelSettings& levelSettings,
                         const UnlockableSegmentAssetCollection* runtimeSegmentAssetCollection,
                         const LevelSegmentCoreCollection* runtimeSegmentCoreCollection,
                         const std::vector<engine::Ref<Collectable>>& gemCollectables);
  // Records the level the loader has just loaded.
  void OnLevelLoaded(LevelLoader& loader);

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "LevelDataRecorder"; }

 private:
  int listener_ = 0;
  bool listening_ = false;
};
