#pragma once
// The level content of a game scene, assembled in one place: the level sequences, the
// generators (scene objects registered in their generator variables), the loader with
// its live collections and pickup templates, and the level system over the slots.
//
// "generators.json" in the levels folder says what to build:
//   sequences      normal-level sequences by name; "levelLength" ([{weight, segments}])
//                  replaces the catalogue's level length (short levels)
//   generators     name, variable (a LevelGeneratorVariable asset), levels: kit levels of
//                  sequences, each listing "templates" or naming a "custom" sequence;
//                  segmentsPerFrame (0: the whole level in one frame); "endless": true
//                  keeps segmentsAhead built beyond the hero and drops those more than
//                  segmentsBehind behind it
//   tutorialSequences  the first levels' sequences by name: hazardSegments and
//                  railSegments (template names) and spawnCount; a generator's kit level
//                  names one as "custom" like a normal sequence
//   endlessSequences  endless sequences by name: minCornerSpawnChance,
//                  minSegmentsBetweenCorners, maxSegmentsBetweenCorners, segmentsToSpawn
//                  and centrePoint ([x, y, z]); they draw from the catalogue
//   randomSequences   template lists by name: segments, preventRepeating, spawnCount
//   endlessLevel   the LevelSettings asset of endless runs (levelType Endless)
//   endlessPathRefreshRate  segments built between joins of an endless level's path
//                  (fewer than every endless generator's segmentsAhead)
//   eolmSequence   the end-of-level area's sequence
//   gem, heart, key  pickup templates
// Loading is strict: an unknown field, a template or sequence that does not exist, or a
// slot naming a short sequence that is not there stops with one ContentError naming the
// file and the field. The level slots themselves are LevelSettings assets in the registry.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Scene.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/core/SharedVariables.h"
#include "game/level/ISegmentTemplateProvider.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelSystem.h"
#include "game/level/EndlessModeSequence.h"
#include "game/level/MasterSequence.h"
#include "game/level/RandomSequence.h"
#include "game/level/TutorialSequence.h"
#include "game/level/SegmentCatalogue.h"

class LevelContent {
 public:
  static constexpr const char* GeneratorsFile = "generators.json";
  static constexpr const char* SlotsAsset = "LevelSlots";
  // The live pickups and segments: segment templates register theirs in these assets.
  static constexpr const char* CollectablesAsset = "RuntimeCollectables";
  static constexpr const char* SegmentsAsset = "RuntimeLevelSegments";
  // The seasonal event's running flag: while it holds, some gems of each level are hearts.
  static constexpr const char* VdEventActiveAsset = "VdEventHasBeenActivated";
  // The level's speed steps, and the curve they take with smooth progression.
  static constexpr const char* SpeedStepsAsset = "LevelSpeedIncrement";
  static constexpr const char* SmoothSpeedCurveAsset = "SmoothSpeedIncrementCurve";
  // The hero's distance in a run, in player units: the tournament's score of an endless run.
  static constexpr const char* HeroDistanceAsset = "HeroDistanceTravelled";

  struct SequenceEntry {
    std::string name;
    std::vector<ProportionValueInt> levelLength;  // empty: the catalogue's
  };
  // The first levels' sequence: hazard and rail templates by the player's level.
  struct TutorialEntry {
    std::string name;
    std::vector<std::string> hazardSegments, railSegments;
    int32_t spawnCount = 1;
  };
  // The endless runs' sequence: straights and corners turning towards a centre point.
  struct EndlessEntry {
    std::string name;
    float minCornerSpawnChance = 0.2f;
    float minSegmentsBetweenCorners = 3.0f;
    float maxSegmentsBetweenCorners = 8.0f;
    int32_t segmentsToSpawn = 5;
    engine::Vector3 centrePoint{0.0f};
  };
  // A fixed list of templates, drawn at random or walked shuffled.
  struct RandomEntry {
    std::string name;
    std::vector<std::string> segments;
    bool preventRepeating = false;
    int32_t spawnCount = 1;
  };
  struct SequenceRef {
    std::string name;
    std::vector<std::string> templates;
    std::string custom;
  };
  struct GeneratorEntry {
    std::string name;
    std::string variable;
    int segmentsPerFrame = 0;  // 0: the whole level at once
    bool endless = false;
    int segmentsAhead = 10;
    int segmentsBehind = 3;
    std::vector<std::pair<std::string, std::vector<SequenceRef>>> levels;
  };

  // Reads `folder`/generators.json and checks it against the catalogue, the templates and
  // the level assets of `registry` (slots included).
  LevelContent(const std::filesystem::path& folder, const engine::AssetRegistry& registry,
               const SegmentCatalogue& catalogue, const ISegmentTemplateProvider& templates);
  LevelContent(const LevelContent&) = delete;
  LevelContent& operator=(const LevelContent&) = delete;

  // The level-length settings of the named sequence (the catalogue's unless the sequence
  // gives its own); the catalogue's for an unknown name.
  MasterSequence::Settings LengthSettingsOf(std::string_view sequenceName) const;
  // The custom sequence that draws the body of a slot's levels: the one the short sequence
  // replaces (the second to last of the generator's last kit level); "" when there is none.
  std::string BodySequenceOf(const LevelSettings& slot) const;
  // The same for the generator that builds level `level` of the slot (a tutorial level's own).
  std::string BodySequenceOf(const LevelSettings& slot, int32_t level) const;
  // A tutorial sequence as built (after Build), by name; none for another name.
  TutorialSequence* TutorialSequenceNamed(std::string_view name);
  // An endless sequence as built (after Build), by name; none for another name.
  EndlessModeSequence* EndlessSequenceNamed(std::string_view name);
  // The endless sequence that draws endless runs (the endless slot's generator's); none without.
  EndlessModeSequence* EndlessBody();
  // The slot of endless runs; none when the content names none.
  LevelSettings* EndlessSlot() const { return endlessSlot_; }

  // Builds the generators, the loader and the level system into `scene`. Call once.
  void Build(engine::Scene& scene, LevelLoader::RemoteFlags flags);

  LevelLoader& Loader() const { return *loader_; }
  LevelSystem& System() const { return *system_; }
  LevelSettingsCollection& Slots() const { return *slots_; }
  // The level randomizer the sequences draw from (seeded per level by whoever loads).
  SeedBasedRandomizer& Randomizer() { return randomizer_; }
  Orvn::IntVariable& CurrentLevel() { return currentLevel_; }
  CollectableCollection& Collectables() const { return *collectables_; }
  LevelSegmentCoreCollection& Segments() const { return *segments_; }
  Orvn::BoolVariable& VdEventIsActive() { return vdEvent_; }
  engine::SplinePath& LevelPath() const { return *levelPath_; }

 private:
  const engine::Prefab& Template(const std::string& name, const std::string& field) const;
  CollectableTemplate Pickup(engine::Scene& scene, const engine::Prefab& prefab) const;

  std::string file_;
  const engine::AssetRegistry& registry_;
  const SegmentCatalogue& catalogue_;
  const ISegmentTemplateProvider& templates_;
  std::vector<SequenceEntry> sequenceEntries_;
  std::vector<TutorialEntry> tutorialEntries_;
  std::vector<EndlessEntry> endlessEntries_;
  std::vector<RandomEntry> randomEntries_;
  LevelSettings* endlessSlot_ = nullptr;
  int32_t endlessPathRefreshRate_ = 10;
  std::vector<GeneratorEntry> generators_;
  SequenceRef eolm_;
  std::string gem_, heart_, key_;

  std::deque<MasterSequence> sequences_;
  std::deque<TutorialSequence> tutorials_;
  std::deque<EndlessModeSequence> endless_;
  std::deque<RandomSequence> randoms_;
  SeedBasedRandomizer randomizer_;
  Orvn::IntVariable currentLevel_;
  Orvn::IntVariable worldIndex_;
  Orvn::BoolVariable vdEvent_;
  Orvn::FloatVariable waterLevel_, totalGems_, gemReward_;
  CollectableCollection* collectables_ = nullptr;
  LevelSegmentCoreCollection* segments_ = nullptr;
  UnlockableSegmentAssetCollection spawned_;
  LevelSettingsCollection* slots_ = nullptr;
  LevelLoader* loader_ = nullptr;
  LevelSystem* system_ = nullptr;
  engine::SplinePath* levelPath_ = nullptr;
};
