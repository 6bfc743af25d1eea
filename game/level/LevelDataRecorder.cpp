/*
 * Turns each finished level load into one record of item data. While the component is enabled, the
 * loader's static level-loaded event reaches OnLevelLoaded, which reads the settings, the two
 * runtime collections and the gem list off the loader and passes them to RegisterLevelData. That
 * method resets the level's record and then fills it field by field, so recording the same level
 * index again replaces the earlier result.
 */
#include "game/level/LevelDataRecorder.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelType.h"
#include "game/level/UnlockAsset.h"
#include "game/level/UnlockableSegmentAsset.h"

const std::vector<std::pair<std::string, std::string>>& LevelDataRecorder::FeatureFields() {
  static const std::vector<std::pair<std::string, std::string>> fields{
      {"Boosts", "BOOSTS"}, {"Corners", "CORNERS"}, {"Loops", "LOOPS"},
      {"Rails", "RAILS"},   {"Ramps", "RAMPS"},     {"Slopes", "SLOPES"}};
  return fields;
}

// Two digits are a minimum width, not a limit: 7 gives Module07 and 123 gives Module123.
std::string LevelDataRecorder::ModuleField(size_t n) { return fmt::format("Module{:02}", n); }

void LevelDataRecorder::RegisterLevelData(int32_t levelIndex, const LevelSettings& levelSettings,
                                          const UnlockableSegmentAssetCollection* runtimeSegmentAssetCollection,
                                          const LevelSegmentCoreCollection* runtimeSegmentCoreCollection,
                                          const std::vector<engine::Ref<Collectable>>& gemCollectables) {
  if (!tables) return;
  const std::string key = RecordKey(levelIndex);
  if (!tables->CreateRecord(key, kSchema)) return;
  tables->ResetRecord(key);  // a level recorded again keeps no module of the time before
  tables->SetString(key, "LevelType", LevelTypeName(levelSettings.LevelType()));
  // lround takes halves away from zero, so 12 gems and a reward of 2.5 are recorded as 15.
  tables->SetInt(key, "GemsSourced",
                 static_cast<int>(gemCollectables.size()) +
                     static_cast<int>(std::lround(levelSettings.EndOfLevelRewardAmount())));
  for (const auto& [field, feature] : FeatureFields()) {
    // A single unlock naming the feature, on any one kind, is enough to mark it. Without the asset
    // collection the field is still written, as not used.
    bool used = false;
    if (runtimeSegmentAssetCollection)
      for (const UnlockableSegmentAsset* kind : *runtimeSegmentAssetCollection) {
        if (!kind || !kind->RequiresUnlocks()) continue;
        for (const UnlockAsset* unlock : kind->RequiredUnlocks()) used |= unlock && unlock->unlockedObjectName == feature;
      }
    tables->SetString(key, field, used ? "x" : "");
  }
  float length = 0.0f;
  size_t modules = 0;
  if (runtimeSegmentCoreCollection && runtimeSegmentCoreCollection->Count() > 0) {
    // The last live segment (the level's end) is not ridden through, so it is left out.
    for (size_t i = 0; i + 1 < runtimeSegmentCoreCollection->Count(); ++i) {
      const LevelSegmentCore* segment = (*runtimeSegmentCoreCollection)[i].Get();
      if (!segment) continue;
      const std::string name = SegmentDataCollection::RecordedName(segment->gameObject().name());
      // Without a data collection a segment counts as zero seconds but can still be listed as a
      // module.
      float seconds = 0.0f;
      if (SegmentDataCollection* collection = segmentDataCollection.Get())
        seconds = collection->GetData(name).SegmentLengthSeconds;
      length += seconds;
      engine::Log::Debug(engine::Log::Line(TypeName(), fmt::format("{}: {}", name, seconds)));
      // Index 0 adds its seconds but is no module. Modules have their own counter, so a dead
      // segment leaves no gap: with five entries and number 2 dead, entries 1 and 3 become
      // Module01 and Module02.
      if (i >= 1) tables->SetString(key, ModuleField(++modules), segment->_Prefab());
    }
  }
  tables->SetString(key, "LevelLength", fmt::format("{}", length));
}

void LevelDataRecorder::OnLevelLoaded(LevelLoader& loader) {
  LevelSettings* settings = loader.LoadedLevel();
  if (!settings) return;
  RegisterLevelData(loader.CurrentLevelIndex(), *settings, loader.RuntimeSpawnedSegmentsCollection(),
                    loader.RuntimeLevelSegmentCollection(), loader.GemInstances);
}

void LevelDataRecorder::OnEnable() {
  listener_ = LevelLoader::onLevelLoaded.Add([this](LevelLoader& loader) { OnLevelLoaded(loader); });
  listening_ = true;
}

void LevelDataRecorder::OnDisable() {
  // The listener captured `this`, so it has to go when the component is disabled. The flag keeps
  // the starting value 0 of listener_ from being taken for a real id.
  if (listening_) LevelLoader::onLevelLoaded.Remove(listener_);
  listening_ = false;
}
