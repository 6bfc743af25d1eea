#pragma once
// The game's start-up, in one place for every way of running it (the window,
// the headless simulation, the tools): remote values installed before anything
// reads them, the preference store and item data tables opened on the data
// folder, the flow tasks and asset kinds taught, the content's data assets and
// the main scene's flow graph loaded (bad content stops here, with a message
// naming the file), audio attached to the loop, and the scenes registered.
// Start() then opens the splash scene, which loads the main scene.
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

// What makes levels: read at start-up, so that bad level content stops it with its file named
// instead of leaving a game without levels; the main scene takes it.
struct LevelParts {
  LevelParts();
  ~LevelParts();
  LevelParts(LevelParts&&) noexcept;
  LevelParts& operator=(LevelParts&&) noexcept;
  std::unique_ptr<SegmentCatalogue> catalogue;
  std::unique_ptr<GameSegmentTemplates> templates;
  std::unique_ptr<LevelContent> levels;
};

struct BootOptions {
  std::filesystem::path contentDir;  // empty: the shipped content
  std::filesystem::path dataDir;     // empty: the user's data folder
  std::string remoteConfig;          // "" shipped values, "none" built-in defaults, else a file
  // One game per data folder (engine::DataFolderLock); a folder no other program can see
  // (one kept in memory) needs no lock.
  bool lockDataDir = true;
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

  // Opens the splash scene; stepping the runtime takes it from there.
  void Start();

  engine::Runtime& runtime() { return runtime_; }
  engine::AssetRegistry& registry() { return registry_; }
  const std::filesystem::path& contentDir() const { return options_.contentDir; }
  // The randomizer every level is built with; seeded by the main graph before each level.
  SeedBasedRandomizer& levelRandomizer() { return levelRandomizer_; }
  // Hands out the main scene's graph once (the main scene takes it).
  std::unique_ptr<engine::flow::FlowGraph> TakeMainGraph() { return std::move(mainGraph_); }
  // The level content and the hero's graph, handed out once each like the main graph.
  LevelParts TakeLevelParts() { return std::move(levelParts_); }
  std::unique_ptr<engine::flow::FlowGraph> TakeHeroGraph() { return std::move(heroGraph_); }

 private:
  BootOptions options_;
  std::unique_ptr<engine::DataFolderLock> lock_;
  engine::PreferenceStore store_;
  engine::ItemDataTables tables_;
  std::unique_ptr<ItemDataFields> itemFields_;
  engine::AssetRegistry registry_;
  std::unique_ptr<FlowAssetBridge> bridge_;
  std::unique_ptr<engine::flow::FlowGraph> mainGraph_;
  LevelParts levelParts_;
  std::unique_ptr<engine::flow::FlowGraph> heroGraph_;
  SeedBasedRandomizer levelRandomizer_;
  engine::Runtime runtime_;
};

}  // namespace Orvn
