// `skateline levels --from A --to B [--seed BASE] [--json]`: for each level, seeds the
// level randomizer as the game does and runs the normal-level sequence, printing the
// drawn length and each chosen kind and template in order.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Command.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/level/LevelPlan.h"
#include "game/level/MasterSequence.h"
#include "game/level/SegmentCatalogue.h"
#include "game/services/RemoteConfigSource.h"

namespace {

struct Options {
  int32_t from = 1;
  int32_t to = 1;
  int32_t seed = 0;
  bool json = false;
};

std::filesystem::path ContentDir() {
  const std::string& given = app::Globals().contentDir;
  return given.empty() ? std::filesystem::path(SKATELINE_SOURCE_DIR) / "content" : std::filesystem::path(given);
}

std::string JsonList(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + nlohmann::json(items[i]).dump();
  return out + "]";
}

std::string TextLine(const LevelPlan& plan) {
  std::string line = fmt::format("level {} length {}:", plan.level, plan.length);
  for (size_t i = 0; i < plan.kinds.size(); ++i) line += fmt::format(" {} ({})", plan.kinds[i], plan.templates[i]);
  return line + "\n";
}

std::string JsonLine(const LevelPlan& plan) {
  return fmt::format("{{\"level\": {}, \"length\": {}, \"kinds\": {}, \"templates\": {}}}\n", plan.level, plan.length,
                     JsonList(plan.kinds), JsonList(plan.templates));
}

int Run(const Options& o) {
  if (o.from < 1) {
    fmt::print(stderr, "levels: --from must be a level of 1 or more, not {}\n", o.from);
    return 2;
  }
  if (o.from > o.to) {
    fmt::print(stderr, "levels: --from ({}) must not be greater than --to ({})\n", o.from, o.to);
    return 2;
  }
  const std::filesystem::path content = ContentDir();
  RemoteConfigSource::Install(app::Globals().remoteConfig, content);
  std::unique_ptr<SegmentCatalogue> catalogue;
  try {
    catalogue = SegmentCatalogue::Load(content / "catalogue");
  } catch (const CatalogueError& e) {
    fmt::print(stderr, "levels: {}\n", e.what());
    return 1;
  }
  MasterSequence sequence;
  sequence.segments = &catalogue->Segments();
  sequence.settings = catalogue->LevelLength();
  UnlockableSegmentAssetCollection spawned;
  sequence.runtimeSpawnedSegmentsList = &spawned;
  SeedBasedRandomizer randomizer;

  std::string out;
  for (int64_t level = o.from; level <= o.to; ++level) {
    spawned.Clear();  // as the loader does at every level load
    const LevelPlan plan = LevelPlan::Build(sequence, randomizer, static_cast<int32_t>(level), o.seed);
    out += o.json ? JsonLine(plan) : TextLine(plan);
    if (out.size() > (1u << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

app::CommandRegistry::Add reg("levels", [](CLI::App& root) {
  static Options o;
  auto* cmd = root.add_subcommand("levels", "Print which segments normal levels are made of, for a base seed");
  cmd->add_option("--from", o.from, "First level (1 or more)")->required();
  cmd->add_option("--to", o.to, "Last level")->required();
  cmd->add_option("--seed", o.seed, "Base seed added to each level number (default 0)");
  cmd->add_flag("--json", o.json, "One JSON object per level and line");
  cmd->callback([] { app::ExitCode() = Run(o); });
});

}  // namespace
