// `skateline levels --from A --to B [--seed BASE] [--json] [--load]`: for each level, seeds
// the level randomizer as the game does and runs the normal-level sequence, printing the
// drawn length and each chosen kind and template in order. With --load each level is also
// loaded headless through the level loader, and its path length, gems, hearts, the segment
// holding the key, the theme and the water level are added.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Command.h"
#include "app/GameBoot.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/runtime/Runtime.h"
#include "game/core/SharedStateKinds.h"
#include "game/economy/EconomyKinds.h"
#include "game/flow/GameSettings.h"
#include "game/hero/HeroKinds.h"
#include "game/level/ThemeKinds.h"
#include "game/level/ISegmentTemplateProvider.h"
#include "game/level/LevelContent.h"
#include "game/level/LevelKinds.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/level/LevelPlan.h"
#include "game/level/MasterSequence.h"
#include "game/level/SegmentCatalogue.h"
#include "game/scenes/GameSegmentTemplates.h"
#include "game/scenes/LevelLook.h"
#include "game/services/RemoteConfigSource.h"

namespace {

struct Options {
  int32_t from = 1;
  int32_t to = 1;
  int32_t seed = 0;
  bool json = false;
  bool load = false;
};

// What a loaded level holds.
struct Loaded {
  double pathLength = 0.0;
  size_t gems = 0;
  int32_t hearts = 0;
  std::optional<int> keySegment;
  std::optional<int32_t> theme;
  float waterLevel = 0.0f;
};

// Loads levels headless as the game scene does.
class HeadlessLevels {
 public:
  HeadlessLevels(const std::filesystem::path& content, const SegmentCatalogue& catalogue) {
    Orvn::RegisterSharedStateKinds(registry_);
    RegisterLevelKinds(registry_);
    Orvn::RegisterThemeKinds(registry_);
    Orvn::RegisterEconomyKinds(registry_);
    Orvn::RegisterHeroKinds(registry_);
    Orvn::RegisterSettingsKinds(registry_);
    registry_.Load(content);
    Orvn::GameSegmentTemplates::RegisterFactory();
    templates_ = ISegmentTemplateProvider::Make(content, registry_);
    if (!templates_) throw std::runtime_error("--load needs the segment templates, and no template builder is part of this program");
    content_ = std::make_unique<LevelContent>(content / "levels", registry_, catalogue, *templates_);
    if (auto* game = dynamic_cast<Orvn::GameSegmentTemplates*>(templates_.get())) game->Bind(*content_);
    content_->Build(scene_, LevelLoader::RemoteFlags::FromRemoteConfig());
    content_->Loader().themeController = &Orvn::LevelLook::Build(scene_, registry_);
  }

  Loaded Load(int32_t level, int32_t baseSeed) {
    content_->System().SetLevel(level);
    content_->Randomizer().SetSeed(LevelPlan::SeedFor(level, baseSeed));
    LevelSettings* settings = content_->System().CurrentLevelSettings();
    LevelLoader& loader = content_->Loader();
    bool done = false;
    loader.LoadLevel(settings, level - 1, [&] { done = true; });
    for (int frame = 0; frame < 600 && !done; ++frame) runtime_.Step(1.0f / 60.0f);
    if (!done) throw std::runtime_error(fmt::format("level {} did not finish loading in 600 frames", level));
    Loaded out;
    out.pathLength = content_->LevelPath().length();
    out.gems = loader.GemInstances.size();
    out.hearts = loader.HeartCount();
    if (settings->SpawnKey() && loader.activeGenerator && !loader.activeGenerator->segments().empty())
      out.keySegment = loader.activeGenerator->segments().back()->index();
    if (loader.AppliedThemeIndex() >= 0) out.theme = loader.AppliedThemeIndex();
    out.waterLevel = loader.waterLevel.Value();
    runtime_.Step(1.0f / 60.0f);  // the level before is gone before the next load
    return out;
  }

 private:
  engine::AssetRegistry registry_;
  engine::Runtime runtime_;
  engine::Scene& scene_ = runtime_.CreateScene("Main");
  std::unique_ptr<ISegmentTemplateProvider> templates_;
  std::unique_ptr<LevelContent> content_;
};

std::string OrNull(const auto& v) { return v ? std::to_string(*v) : "null"; }

std::string LoadedText(const Loaded& l) {
  return fmt::format(" | path {:.1f} gems {} hearts {} key {} theme {} water {:.1f}", l.pathLength, l.gems, l.hearts,
                     l.keySegment ? std::to_string(*l.keySegment) : "none", OrNull(l.theme), l.waterLevel);
}

std::string LoadedJson(const Loaded& l) {
  return fmt::format(", \"pathLength\": {}, \"gems\": {}, \"hearts\": {}, \"keySegment\": {}, \"theme\": {}, \"waterLevel\": {}",
                     nlohmann::json(l.pathLength).dump(), l.gems, l.hearts, OrNull(l.keySegment), OrNull(l.theme),
                     nlohmann::json(l.waterLevel).dump());
}

std::filesystem::path ContentDir() {
  const std::string& given = app::Globals().contentDir;
  return given.empty() ? std::filesystem::path(SKATELINE_SOURCE_DIR) / "content" : std::filesystem::path(given);
}

std::string JsonList(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + nlohmann::json(items[i]).dump();
  return out + "]";
}

std::string TextLine(const LevelPlan& plan, const std::optional<Loaded>& loaded) {
  std::string line = fmt::format("level {} length {}:", plan.level, plan.length);
  for (size_t i = 0; i < plan.kinds.size(); ++i) line += fmt::format(" {} ({})", plan.kinds[i], plan.templates[i]);
  return line + (loaded ? LoadedText(*loaded) : "") + "\n";
}

std::string JsonLine(const LevelPlan& plan, const std::optional<Loaded>& loaded) {
  return fmt::format("{{\"level\": {}, \"length\": {}, \"kinds\": {}, \"templates\": {}{}}}\n", plan.level, plan.length,
                     JsonList(plan.kinds), JsonList(plan.templates), loaded ? LoadedJson(*loaded) : "");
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
    return app::kExitBadInput;
  }
  std::unique_ptr<HeadlessLevels> headless;
  if (o.load) {
    try {
      headless = std::make_unique<HeadlessLevels>(content, *catalogue);
    } catch (const std::exception& e) {
      if (app::PrintContentError("levels")) return app::kExitBadInput;
      fmt::print(stderr, "levels: {}\n", e.what());
      return 1;
    }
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
    std::optional<Loaded> loaded;
    if (headless) {
      try {
        loaded = headless->Load(static_cast<int32_t>(level), o.seed);
      } catch (const std::exception& e) {
        std::fwrite(out.data(), 1, out.size(), stdout);
        fmt::print(stderr, "levels: {}\n", e.what());
        return 1;
      }
    }
    out += o.json ? JsonLine(plan, loaded) : TextLine(plan, loaded);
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
  cmd->add_flag("--load", o.load, "Also load each level headless and add what it holds");
  cmd->callback([] { app::ExitCode() = Run(o); });
});

}  // namespace
