#pragma once
// The game's start-up, in one place for every way of running it (the window,
// the headless simulation, the tools): remote values installed before anything
// reads them, the preference store and item data tables opened on the data
// folder, the flow tasks and asset kinds taught, the content's data assets and
// the main scene's flow graph loaded (bad content stops here, with a message
// naming the file), audio attached to the loop, and the scenes registered.
// Start() then opens the splash scene, which loads the main scene.
//
// Ending a boot is quitting the game: the scenes are torn down, the saved game is
// written, and every process-wide service the game touched (audio, haptics, the ad
// kit, consent, analytics listeners, touches, the debug console...) is put back as a
// fresh process has it, so the next boot in the same process starts clean.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/flow/FlowGraph.h"
#include "engine/flow/TaskRegistry.h"
#include "engine/itemdata/ItemDataTables.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/flow/FlowAssetBridge.h"

#include "game/core/ItemDataFields.h"

class SegmentCatalogue;
class LevelContent;

namespace Orvn {

class GameSegmentTemplates;
class IAnalyticsClient;
class JsonLinesAnalyticsClient;
class ResourceFlowReporter;
class RewardLedger;

// What makes levels: read at start-up, so that bad level content stops it with its file named
// instead of leaving a game without levels; the main scene takes it.
struct LevelMakers {
  LevelMakers();
  ~LevelMakers();
  LevelMakers(LevelMakers&&) noexcept;
  LevelMakers& operator=(LevelMakers&&) noexcept;
  std::unique_ptr<SegmentCatalogue> catalogue;
  std::unique_ptr<GameSegmentTemplates> templates;
  std::unique_ptr<LevelContent> levels;
};

struct BootOptions {
  std::filesystem::path contentDir;  // empty: the shipped content
  std::filesystem::path dataDir;     // empty: the user's data folder
  // A scratch run: the player's files live in memory only, nothing is read from or written to
  // a data folder (dataDir is not used), and no other program can see them, so no lock is
  // taken; otherwise one game per data folder (engine::DataFolderLock).
  bool inMemory = false;
  std::string remoteConfig;          // "" shipped values, "none" built-in defaults, else a file
  // Where analytics events go; none: "analytics.jsonl" in the data folder (nowhere in memory).
  IAnalyticsClient* analytics = nullptr;
  std::string language;  // name or code; empty: the player's stored choice
};

class GameBootstrap {
 public:
  static constexpr const char* kMainGraphFile = "flow/Main.json";

  // Throws engine::ContentError or engine::flow::FlowGraphError on bad content (and
  // engine::ItemDataError on a bad shipped item data file); engine::DataFolderInUse when
  // another program plays on the same data folder.
  explicit GameBootstrap(BootOptions options);
  ~GameBootstrap();
  GameBootstrap(const GameBootstrap&) = delete;
  GameBootstrap& operator=(const GameBootstrap&) = delete;

  // Every kind of content asset and every flow task the game knows, for tools and tests that
  // load the content themselves (one list, so none of them falls behind).
  static void RegisterAssetKinds(engine::AssetRegistry& registry);
  static void RegisterFlowTasks(engine::flow::TaskRegistry& tasks);

  // Opens the splash scene; stepping the runtime takes it from there.
  void Start();
  // What a kill leaves: from now on nothing more reaches the data folder, not even when
  // this boot ends; only what was written already survives. Call just before destroying.
  void DropWithoutSaving();

  engine::Runtime& runtime() { return runtime_; }
  engine::AssetRegistry& registry() { return registry_; }
  const std::filesystem::path& contentDir() const { return options_.contentDir; }
  // Empty for a run kept in memory.
  const std::filesystem::path& dataDir() const { return options_.dataDir; }
  // The randomizer every level is built with; seeded by the main graph before each level.
  SeedBasedRandomizer& levelRandomizer() { return levelRandomizer_; }
  // Where every reward is paid (hook payment reports there).
  RewardLedger& ledger() { return *ledger_; }
  // Hands out the main scene's graph once (the main scene takes it).
  std::unique_ptr<engine::flow::FlowGraph> TakeMainGraph() { return std::move(mainGraph_); }
  // The level content and the hero's graph, handed out once each like the main graph.
  LevelMakers TakeLevelMakers() { return std::move(levelMakers_); }
  std::unique_ptr<engine::flow::FlowGraph> TakeHeroGraph() { return std::move(heroGraph_); }

 private:
  static void ForgetProcessState();

  BootOptions options_;
  std::unique_ptr<engine::DataFolderLock> lock_;
  engine::PreferenceStore store_;
  engine::ItemDataTables tables_;
  std::unique_ptr<ItemDataFields> itemFields_;
  engine::AssetRegistry registry_;
  std::unique_ptr<RewardLedger> ledger_;
  std::unique_ptr<FlowAssetBridge> bridge_;
  std::unique_ptr<engine::flow::FlowGraph> mainGraph_;
  LevelMakers levelMakers_;
  std::unique_ptr<engine::flow::FlowGraph> heroGraph_;
  SeedBasedRandomizer levelRandomizer_;
  engine::Runtime runtime_;
  std::unique_ptr<JsonLinesAnalyticsClient> analyticsLog_;
  std::unique_ptr<ResourceFlowReporter> resourceReporter_;
  IAnalyticsClient* previousAnalytics_ = nullptr;
};

}  // namespace Orvn
