#pragma once
// Turns a level slot's settings into a playable level.
//
// LoadLevel hands the slot's generator to the level-generation kit (clearing the one
// before), fits its sequences for the end-of-level area and shorter levels, waits
// until the segments exist, joins their paths into `levelPath`, and dresses the
// level: gems counted, some turned into hearts during the seasonal event, a key
// placed, theme and background applied, water set under the lowest point. Then it
// raises onLevelLoaded and runs the caller's callback.
//
// Guarantees beyond the plain steps:
//  - one load at a time: a LoadLevel while one runs is refused with a log line;
//  - a generator's authored sequences are kept: the end-of-level and short-level
//    replacements are made afresh at every load on the authored list, so a slot
//    without them that shares a generator with one that has them is unaffected;
//  - segments and pickups already being destroyed (of the level before) are never
//    counted, joined or replaced.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/BoundCallbacks.h"
#include "engine/levelgen/LevelGenerator.h"
#include "engine/spline/ListenerList.h"
#include "engine/spline/SplinePath.h"
#include "game/core/BaseReference.h"
#include "game/level/Collectable.h"
#include "game/level/ILevelLook.h"
#include "game/level/LevelSegmentCoreCollection.h"
#include "game/level/LevelSettings.h"
#include "game/level/UnlockableSegmentAssetCollection.h"

class LevelLoader : public engine::Component {
 public:
  // The remote switches the loader reads (read from the remote configuration when the
  // loader is created, unless given).
  struct RemoteFlags {
    bool smoothProgression = false;
    bool eolmDefaultLength = false;
    bool eolmShorterLength = false;
    bool eolmOnlyGemRush = false;
    static RemoteFlags FromRemoteConfig();
  };

  explicit LevelLoader(std::optional<RemoteFlags> flags = std::nullopt) : flags_(flags) {}

  // Whether a level of these settings is built with the slot's short sequence.
  static bool UsesShortSequence(const RemoteFlags& flags, const LevelSettings& settings);

  engine::Ref<CollectableCollection> runtimeCollectables;
  CollectableTemplate gemCollectable;
  CollectableTemplate heartCollectable;
  Orvn::BaseReference<bool> vdEventIsActive{false};
  const engine::Prefab* milestonePrefab = nullptr;  // not placed by the loader
  engine::Ref<engine::DataAsset> milestones;
  LevelSettingsReference loadedLevelSettings;
  Orvn::BaseReference<float> waterLevel{0.0f};
  engine::Ref<LevelSegmentCoreCollection> runtimeLevelSegmentCollection;
  engine::Ref<UnlockableSegmentAssetCollection> runtimeSpawnedSegmentsCollection;
  engine::Ref<engine::SplinePath> levelPath;
  // Theme controller and background manager; none skips theming and the water plane.
  ILevelLook* themeController = nullptr;
  Orvn::BaseReference<int32_t> worldIndex{0};
  Orvn::BaseReference<float> loadedLevelGemRewardAmount{0.0f};
  Orvn::BaseReference<float> totalGemsInLevel{0.0f};
  const engine::Prefab* keyPrefab = nullptr;
  bool testLevel = false;
  engine::Ref<LevelSettings> testLevelSettings;
  int32_t testLevelIndex = 0;
  Orvn::BaseReference<int32_t> currentLevelGenLevel{0};
  engine::Ref<engine::LevelGenerator> activeGenerator;
  int32_t endlessModePathRefreshRate = 10;
  int32_t segmentsSinceLastPathUpdate = 0;
  Orvn::BaseReference<int32_t> heroDistanceTravelled{0};
  engine::BoundCallbacks<> smoothProgressionEnabled;
  engine::BoundCallbacks<> smoothProgressionDisabled;
  std::vector<engine::Ref<Collectable>> GemInstances;
  engine::SegmentSequence eolmSequence;

  // Raised with the loader when a level is ready.
  static inline engine::ListenerList<LevelLoader&> onLevelLoaded;

  // `callback` (may be empty) runs once the level is ready. Refused while a load runs.
  void LoadLevel(LevelSettings* levelSettings, int32_t levelIndex, std::function<void()> callback = {});
  bool IsLoading() const { return loading_; }

  LevelSettings* LoadedLevel() const { return loadedLevelSettings.Value().Get(); }
  ::LevelType CurrentLevelType() const { return currentLevelType_; }
  int32_t CurrentLevelIndex() const { return currentLevelIndex_; }
  float LevelGenProgress() const;
  LevelSegmentCoreCollection* RuntimeLevelSegmentCollection() const { return runtimeLevelSegmentCollection.Get(); }
  UnlockableSegmentAssetCollection* RuntimeSpawnedSegmentsCollection() const {
    return runtimeSpawnedSegmentsCollection.Get();
  }
  bool elomEnabled() const { return Flags().eolmDefaultLength || Flags().eolmShorterLength; }
  bool shortLevelsEnabled() const { return Flags().eolmShorterLength; }
  // The theme index applied by the last load, or -1 when none was.
  int32_t AppliedThemeIndex() const { return appliedThemeIndex_; }
  // Hearts placed in the level now.
  int32_t HeartCount() const;

  void UpdateLevelPath();
  void ResetLevelPath();
  void UpdateWaterLevel();
  int32_t ThemeIndexHandler(int32_t desiredIndex) const;
  void VdEventStatusChanged();
  void RemoveHeartsFromLevel();
  // Replaces every entry (last first) by a fresh copy of `newCollectablePrefab` under the same parent.
  void ReplaceCollectables(std::vector<engine::Ref<Collectable>>& collectables, const engine::Prefab* newCollectablePrefab);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine LoadLevelIE(engine::Ref<LevelSettings> settings, int32_t levelIndex, std::function<void()> callback);
  const RemoteFlags& Flags() const;
  void RunProgressionCallbacks();
  void PrepareSequences(engine::LevelGenerator& generator, const LevelSettings& settings, bool tutorial = false);
  void ListenTo(engine::LevelGenerator* generator);
  void OnBeforeSpawnCheck();
  void OnLevelEntered(int index);
  // Live pickups of that currency, in collection order.
  std::vector<engine::Ref<Collectable>> CollectablesOf(const engine::DataAsset* currency) const;
  int32_t TurnGemsIntoHearts();
  void PlaceKey(engine::LevelGenerator& generator);
  void ApplyTheme(const LevelSettings& settings);

  mutable std::optional<RemoteFlags> flags_;
  bool loading_ = false;
  ::LevelType currentLevelType_ = ::LevelType::Obstacles;
  int32_t currentLevelIndex_ = 0;
  int32_t appliedThemeIndex_ = -1;
  // Authored kit levels of every generator loaded so far, by generator.
  std::map<uint64_t, std::vector<engine::KitLevel>> authored_;
  engine::Ref<engine::LevelGenerator> listened_;
  int spawnCheckListener_ = 0;
  int levelEnteredListener_ = 0;
  Orvn::Callback<> vdListener_;
  bool vdListening_ = false;
};
