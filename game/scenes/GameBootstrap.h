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
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/flow/FlowAssetBridge.h"

#include "game/core/ItemDataFields.h"

namespace Orvn {

class IAnalyticsClient;
class JsonLinesAnalyticsClient;
class ResourceFlowReporter;

struct BootOptions {
  std::filesystem::path contentDir;  // empty: the shipped content
  std::filesystem::path dataDir;     // empty: the user's data folder
  std::string remoteConfig;          // "" shipped values, "none" built-in defaults, else a file
  // Where analytics events go; none: "analytics.jsonl" in the data folder.
  IAnalyticsClient* analytics = nullptr;
};

class GameBootstrap {
 public:
  static constexpr const char* kMainGraphFile = "flow/Main.json";

  // Throws engine::ContentError or engine::flow::FlowGraphError on bad content.
  explicit GameBootstrap(BootOptions options);
  ~GameBootstrap();
  GameBootstrap(const GameBootstrap&) = delete;
  GameBootstrap& operator=(const GameBootstrap&) = delete;

  // Opens the splash scene; stepping the runtime takes it from there.
  void Start();
  // What a kill leaves: from now on nothing more reaches the data folder, not even when
  // this boot ends; only what was written already survives. Call just before destroying.
  void DropWithoutSaving();

  engine::Runtime& runtime() { return runtime_; }
  engine::AssetRegistry& registry() { return registry_; }
  const std::filesystem::path& contentDir() const { return options_.contentDir; }
  const std::filesystem::path& dataDir() const { return options_.dataDir; }
  // The randomizer every level is built with; seeded by the main graph before each level.
  SeedBasedRandomizer& levelRandomizer() { return levelRandomizer_; }
  // Hands out the main scene's graph once (the main scene takes it).
  std::unique_ptr<engine::flow::FlowGraph> TakeMainGraph() { return std::move(mainGraph_); }

 private:
  static void ForgetProcessState();

  BootOptions options_;
  engine::PreferenceStore store_;
  engine::ItemDataTables tables_;
  std::unique_ptr<ItemDataFields> itemFields_;
  engine::AssetRegistry registry_;
  std::unique_ptr<FlowAssetBridge> bridge_;
  std::unique_ptr<engine::flow::FlowGraph> mainGraph_;
  SeedBasedRandomizer levelRandomizer_;
  engine::Runtime runtime_;
  std::unique_ptr<JsonLinesAnalyticsClient> analyticsLog_;
  std::unique_ptr<ResourceFlowReporter> resourceReporter_;
  IAnalyticsClient* previousAnalytics_ = nullptr;
};

}  // namespace Orvn
