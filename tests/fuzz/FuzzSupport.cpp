/*
 * Gives the fuzz targets their common ground: a scratch folder, the game's registrations and a
 * silent log. State that is costly or must be set once sits in function statics and lives as long
 * as the process, while the scratch folder's contents are meant to be cleared and rewritten for
 * each input.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <fstream>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/flow/TaskRegistry.h"
#include "game/core/SharedStateKinds.h"
#include "game/economy/EconomyKinds.h"
#include "game/economy/rewards/RewardKinds.h"
#include "game/flow/GameSettings.h"
#include "game/flow/screens/ScreenTasks.h"
#include "game/flow/tasks/GeneralTasks.h"
#include "game/hero/HeroKinds.h"
#include "game/hero/core/HeroCoreTasks.h"
#include "game/level/LevelKinds.h"
#include "game/level/ThemeKinds.h"
#include "game/meta/MetaTasks.h"
#include "game/services/ads/AdTasks.h"
#include "game/services/analytics/AnalyticsTasks.h"
#include "game/scenes/GameBootstrap.h"
#include "game/shop/ShopKinds.h"

namespace Orvn {
namespace {
// The kinds and tasks GameBootstrap teaches.
void RegisterKinds(engine::AssetRegistry& registry) { GameBootstrap::RegisterAssetKinds(registry); }
void RegisterTasks(engine::flow::TaskRegistry& tasks) { GameBootstrap::RegisterFlowTasks(tasks); }
}  // namespace
}  // namespace Orvn

namespace fuzz {

std::filesystem::path ContentDir() { return std::filesystem::path(SKATELINE_SOURCE_DIR) / "content"; }

// mkdtemp replaces the X's in place, so the pattern must be a writable string. Without a folder no
// input could be tried, hence the abort.
const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "skateline-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

// Removes the entries but keeps the folder, since Scratch() hands out the same path for good.
void ClearScratch() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Scratch(), ec)) std::filesystem::remove_all(entry.path(), ec);
}

// The path must be relative: joining an absolute one would drop the scratch folder. The temporary
// stream closes at the end of the statement, so a loader called next sees the whole file.
void WriteScratch(const std::filesystem::path& relative, std::string_view text) {
  const std::filesystem::path file = Scratch() / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

void RegisterGameKinds(engine::AssetRegistry& registry) { Orvn::RegisterKinds(registry); }

// Registers into the shared default registry, so it must happen only once, however many inputs ask
// for it.
engine::flow::TaskRegistry& GameTasks() {
  static engine::flow::TaskRegistry* tasks = [] {
    auto& t = engine::flow::TaskRegistry::Default();
    Orvn::RegisterTasks(t);
    return &t;
  }();
  return *tasks;
}

void Quiet() {
  static bool done = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)done;
}

}  // namespace fuzz
