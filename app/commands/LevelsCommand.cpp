// `skateline levels --from A --to B [--seed BASE] [--json] [--load]`: for each level, seeds
// the level randomizer as the game does and runs the sequence the loader gives the level's
// body (the slot's short one when shorter levels are on), taking the draws the segments'
// builders take as they are built, printing the drawn length and each
// chosen kind and template in order. With --load each level is loaded headless through the
// level loader instead, and the kinds and templates are those of the loaded level, with its
// path length, gems, hearts, the segment holding the key, the theme and the water level; a
// listing that differs from the loaded level is reported on stderr.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Command.h"
#include "app/GameBoot.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ContentError.h"
#include "engine/runtime/Runtime.h"
#include "game/core/SharedStateKinds.h"
#include "game/economy/EconomyKinds.h"
#include "game/flow/GameSettings.h"
#include "game/shop/ShopKinds.h"
#include "game/meta/MetaTasks.h"
#include "game/hero/HeroKinds.h"
#include "game/level/ThemeKinds.h"
#include "game/level/ISegmentTemplateProvider.h"
#include "game/level/LevelContent.h"
#include "game/level/LevelKinds.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/level/GemsBuilder.h"
#include "game/level/LevelPlan.h"
#include "game/level/LevelSegmentCore.h"
#include "game/level/templates/SegmentTemplateLibrary.h"
#include "game/level/MasterSequence.h"
#include "game/level/SegmentCatalogue.h"
#include "game/scenes/GameSegmentTemplates.h"
#include "game/scenes/LevelLook.h"
#include "game/services/RemoteConfigSource.h"
#include "engine/levelgen/SegmentProjector.h"
#include "game/core/GlobalRandomSource.h"
#include <cmath>

namespace {

// Two modes share these options. A normal listing reads from, to and load, an endless run reads
// segments and level, and both read seed and json.
struct LevelsOptions {
  int32_t from = 1;
  int32_t to = 1;
  int32_t seed = 0;
  bool json = false;
  bool load = false;
  bool endless = false;
  // 0 stands for not given: a normal listing refuses any other value, and an endless run refuses 0
  // itself.
  int32_t segments = 0;
  int32_t level = 5;
};

// One segment of an endless path, as the kit built it.
struct EndlessSegment {
  // The generator's own index for the segment, not its position in the list.
  int index = 0;
  std::string kind;  // empty for a stretch no kind draws (a breather)
  std::string templateName;
  engine::Vector3 exit{0.0f};
};

// An endless run's path, ridden by a stand-in for the hero.
struct EndlessPath {
  std::vector<EndlessSegment> segments;
  engine::Vector3 centre{0.0f};
  double farthest = 0.0;  // the farthest any segment's exit lies from the centre (x-z plane)
  size_t mostLive = 0;    // the most segments alive at once
};

// What a loaded level holds.
struct Loaded {
  // Runs in step with templates: entry i of both describes the same segment. Segments without a
  // kind are in neither, so the count can be lower than the path's.
  std::vector<std::string> kinds;
  std::vector<std::string> templates;
  double pathLength = 0.0;
  size_t gems = 0;
  int32_t hearts = 0;
  // Empty when the slot spawns no key or the path has no segments.
  std::optional<int> keySegment;
  // Empty when the loader reports a negative theme index, which means none was applied.
  std::optional<int32_t> theme;
  float waterLevel = 0.0f;
};

// The level content as the game scene builds it; loads levels headless on demand.
class HeadlessLevels {
 public:
  // Sets up in dependency order: kinds, then the content files read with them, then the templates,
  // and last the level content that uses all of these. Throws when no template provider can be
  // made, so a constructed object can always load.
  HeadlessLevels(const std::filesystem::path& content, const SegmentCatalogue& catalogue) {
    Orvn::RegisterSharedStateKinds(registry_);
    RegisterLevelKinds(registry_);
    Orvn::RegisterThemeKinds(registry_);
    Orvn::RegisterEconomyKinds(registry_);
    Orvn::RegisterHeroKinds(registry_);
    Orvn::RegisterSettingsKinds(registry_);
    Orvn::RegisterShopKinds(registry_);
    Orvn::RegisterMetaKinds(registry_);
    registry_.Load(content);
    // Must come before Make, which otherwise would not have this factory to build the provider
    // with.
    Orvn::GameSegmentTemplates::RegisterFactory();
    templates_ = ISegmentTemplateProvider::Make(content, registry_);
    if (!templates_) throw std::runtime_error("--load needs the segment templates, and no template builder is part of this program");
    content_ = std::make_unique<LevelContent>(content / "levels", registry_, catalogue, *templates_);
    // The content's constructor takes the provider, so the provider has to exist first and can be
    // handed the content only now. Other kinds of provider are left as they are.
    if (auto* game = dynamic_cast<Orvn::GameSegmentTemplates*>(templates_.get())) game->Bind(*content_);
    content_->Build(scene_, LevelLoader::RemoteFlags::FromRemoteConfig());
    content_->Loader().themeController = &Orvn::LevelLook::Build(scene_, registry_);
  }

  // The sequence settings the level's body is drawn with: the slot's short sequence when the
  // loader swaps it in, else the normal sequence's.
  MasterSequence::Settings LengthSettingsFor(int32_t level) const {
    // Levels count from 1 but the slot lookup takes them from 0, so level 1 asks for index 0. With
    // no slots the lookup is skipped, settings stays null and the unnamed sequence's settings are
    // returned.
    const LevelSettingsCollection& slots = content_->Slots();
    const int32_t n = static_cast<int32_t>(slots.Count());
    const LevelSettings* settings = n > 0 ? slots[static_cast<size_t>(LevelSystem::SlotIndexOf(level - 1, n))].Get() : nullptr;
    if (!settings) return content_->LengthSettingsOf("");
    if (LevelLoader::UsesShortSequence(LevelLoader::RemoteFlags::FromRemoteConfig(), *settings))
      return content_->LengthSettingsOf(settings->shortLevelSequenceName);
    return content_->LengthSettingsOf(content_->BodySequenceOf(*settings));
  }

  // The plan of a tutorial level, drawn with a copy of the content's tutorial sequence; none
  // for a level its slot builds with the normal generator.
  std::optional<LevelPlan> TutorialPlan(int32_t level, int32_t baseSeed) {
    const LevelSettingsCollection& slots = content_->Slots();
    const int32_t n = static_cast<int32_t>(slots.Count());
    const LevelSettings* settings = n > 0 ? slots[static_cast<size_t>(LevelSystem::SlotIndexOf(level - 1, n))].Get() : nullptr;
    if (!settings || !settings->IsTutorialLevel(level)) return std::nullopt;
    TutorialSequence* built = content_->TutorialSequenceNamed(content_->BodySequenceOf(*settings, level));
    if (!built) return std::nullopt;
    // Only the fields that shape the draw are copied. Drawing from the copy leaves the content's
    // own sequence as it was for a later Load of the same level.
    TutorialSequence copy;
    copy.hazardSegments = built->hazardSegments;
    copy.railSegments = built->railSegments;
    copy.spawnCount = built->spawnCount;
    copy.kinds = built->kinds;
    return LevelPlan::BuildTutorial(copy, level, baseSeed);
  }

  // The endless slot loaded for a player at `level`, ridden segment by segment by an object
  // the generator follows (the hero's stand-in), until `count` segments were built.
  EndlessPath Endless(int32_t level, int32_t baseSeed, int32_t count) {
    // Loads the endless slot, then repeats one round: record the segments not seen yet, move the
    // rider one segment on, step the runtime. The rounds are needed because the generator holds
    // only the live part of the path at a time.
    LevelSettings* settings = content_->EndlessSlot();
    if (!settings) throw std::runtime_error("the content names no endless level (generators.json \"endlessLevel\")");
    content_->System().SetLevel(level);
    const int32_t seed = LevelPlan::SeedFor(level, baseSeed);
    // The level randomizer and the global source are both seeded before the load, with the same
    // seed, so that the same level and base seed start both from the same state.
    content_->Randomizer().SetSeed(seed);
    GlobalRandomSource::InitState(seed);
    LevelLoader& loader = content_->Loader();
    bool done = false;
    loader.LoadLevel(settings, level - 1, [&] { done = true; });
    // Loading goes on over frames, so the runtime is stepped until the callback sets done. 600
    // frames of 1/60 s allow 10 s of game time.
    for (int frame = 0; frame < 600 && !done; ++frame) runtime_.Step(1.0f / 60.0f);
    if (!done) throw std::runtime_error("the endless level did not finish loading in 600 frames");
    engine::LevelGenerator* generator = loader.activeGenerator.Get();
    if (!generator) throw std::runtime_error("the endless level has no generator");
    engine::GameObject& rider = scene_.CreateObject("EndlessRider");
    auto& projector = rider.AddComponent<engine::SegmentProjector>();
    projector.SetGenerator(generator);
    // The link is needed both ways: the projector finds the rider's place on this generator's
    // path, and the generator follows that projector as the rider moves.
    generator->SetProjector(&projector);
    EndlessPath out;
    if (const EndlessModeSequence* body = content_->EndlessBody()) out.centre = body->centrePoint;
    // The lowest index not recorded yet. Live segments stay in the generator's list from round to
    // round, and this keeps them from being recorded twice.
    int next = 0;
    // The guard ends a ride that stops yielding segments: a count of 50 allows 50 * 4 + 100 = 300
    // rounds. The path is then shorter than asked, which RunEndless turns into exit code 1.
    for (int guard = 0; static_cast<int>(out.segments.size()) < count && guard < count * 4 + 100; ++guard) {
      // Sampled once a round, before the rider moves, and over every live segment, including those
      // already recorded.
      out.mostLive = std::max(out.mostLive, generator->segments().size());
      for (const engine::Ref<engine::LevelSegment>& ref : generator->segments()) {
        const engine::LevelSegment* segment = ref.Get();
        // Relies on the list being in rising index order: once a segment is recorded, a lower
        // index met later would be skipped. The count is checked here too, since one round can
        // bring several new segments.
        if (!segment || segment->index() < next || static_cast<int>(out.segments.size()) >= count) continue;
        EndlessSegment e;
        e.index = segment->index();
        if (auto* core = dynamic_cast<const LevelSegmentCore*>(segment); core && core->Kind()) e.kind = core->Kind()->name;
        // The prefab's name is preferred. A segment with no prefab goes by the name of its own
        // object.
        e.templateName = segment->prefab() ? segment->prefab()->name : segment->gameObject().name();
        e.exit = segment->Exit().position;
        const engine::Vector3 d = e.exit - out.centre;
        // Height is left out, so a climb or a drop does not count as distance from the centre.
        out.farthest = std::max(out.farthest, static_cast<double>(std::hypot(d.x, d.z)));
        out.segments.push_back(std::move(e));
        next = segment->index() + 1;
      }
      // The rider moves to the middle of the segment after the one it is on.
      const int on = projector.currentSegmentIndex();
      // A negative index means the rider is on no segment yet, and it starts at the first live
      // one. After that, a rider on segment 7 goes to the middle of 8.
      const engine::LevelSegment* ahead = generator->SegmentAt(on < 0 ? generator->segments().front()->index() : on + 1);
      if (!ahead) break;
      rider.transform().SetPosition(ahead->Evaluate(0.5).position);
      // Projected again before the step, so that the generator's frame already sees the rider on
      // its new segment.
      projector.UpdateProjection();
      runtime_.Step(1.0f / 60.0f);
    }
    scene_.Destroy(rider);
    return out;
  }

  // Loads one level through the game's loader and reads back what it holds. The same object serves
  // level after level, so each call sets the level and the seed again before loading.
  Loaded Load(int32_t level, int32_t baseSeed) {
    content_->System().SetLevel(level);
    content_->Randomizer().SetSeed(LevelPlan::SeedFor(level, baseSeed));
    // Has to follow SetLevel, since the slot returned is the one for the system's current level.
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
    // The key's segment is worked out, not searched for: when the slot spawns a key, the last
    // segment of the path is reported.
    if (settings->SpawnKey() && loader.activeGenerator && !loader.activeGenerator->segments().empty())
      out.keySegment = loader.activeGenerator->segments().back()->index();
    if (loader.AppliedThemeIndex() >= 0) out.theme = loader.AppliedThemeIndex();
    out.waterLevel = loader.waterLevel.Value();
    // The segments the level sequence chose, in path order; the fixed stretches have no kind.
    if (loader.activeGenerator)
      for (const engine::Ref<engine::LevelSegment>& segment : loader.activeGenerator->segments())
        if (auto* core = dynamic_cast<const LevelSegmentCore*>(segment.Get()); core && core->Kind()) {
          out.kinds.push_back(core->Kind()->name);
          out.templates.push_back(core->prefab() ? core->prefab()->name : core->gameObject().name());
        }
    runtime_.Step(1.0f / 60.0f);  // the level before is gone before the next load
    return out;
  }

 private:
  engine::AssetRegistry registry_;
  engine::Runtime runtime_;
  // Refers into runtime_, so it must stay declared after it. Members are destroyed in reverse
  // order, so content_ goes before the templates, scene and registry it was built with.
  engine::Scene& scene_ = runtime_.CreateScene("Main");
  std::unique_ptr<ISegmentTemplateProvider> templates_;
  std::unique_ptr<LevelContent> content_;
};

// Takes an optional number. An empty one gives the word null, which is valid JSON as it stands.
std::string OrNull(const auto& v) { return v ? std::to_string(*v) : "null"; }

// The tail of a text line. A missing key reads "none", while a missing theme reads "null".
std::string LoadedText(const Loaded& l) {
  return fmt::format(" | path {:.1f} gems {} hearts {} key {} theme {} water {:.1f}", l.pathLength, l.gems, l.hearts,
                     l.keySegment ? std::to_string(*l.keySegment) : "none", OrNull(l.theme), l.waterLevel);
}

// Begins with a comma because JsonLine puts it just before the closing brace of an object already
// begun. The floating-point values go through the JSON library so that they are written as JSON
// numbers.
std::string LoadedJson(const Loaded& l) {
  return fmt::format(", \"pathLength\": {}, \"gems\": {}, \"hearts\": {}, \"keySegment\": {}, \"theme\": {}, \"waterLevel\": {}",
                     nlohmann::json(l.pathLength).dump(), l.gems, l.hearts, OrNull(l.keySegment), OrNull(l.theme),
                     nlohmann::json(l.waterLevel).dump());
}

// Without a folder on the command line, the content folder of the source tree named at build time
// is used.
std::filesystem::path ContentDir() {
  const std::string& given = app::Globals().contentDir;
  return given.empty() ? std::filesystem::path(SKATELINE_SOURCE_DIR) / "content" : std::filesystem::path(given);
}

// Each string goes through dump, which adds the quotes and escapes what needs it. Two items give
// ["a", "b"] and an empty list gives [].
std::string JsonList(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + nlohmann::json(items[i]).dump();
  return out + "]";
}

// A loaded level is printed as loaded: its length is the segments its sequence gave.
LevelPlan Shown(const LevelPlan& plan, const std::optional<Loaded>& loaded) {
  if (!loaded) return plan;
  // Only the level number is kept from the plan. The length becomes the number of kinds loaded,
  // not the length that was drawn.
  return {plan.level, static_cast<int32_t>(loaded->kinds.size()), loaded->kinds, loaded->templates};
}

std::string TextLine(const LevelPlan& planned, const std::optional<Loaded>& loaded) {
  const LevelPlan plan = Shown(planned, loaded);
  std::string line = fmt::format("level {} length {}:", plan.level, plan.length);
  // Indexes templates by the size of kinds, so both lists of a plan must have the same length.
  for (size_t i = 0; i < plan.kinds.size(); ++i) line += fmt::format(" {} ({})", plan.kinds[i], plan.templates[i]);
  return line + (loaded ? LoadedText(*loaded) : "") + "\n";
}

std::string JsonLine(const LevelPlan& planned, const std::optional<Loaded>& loaded) {
  const LevelPlan plan = Shown(planned, loaded);
  return fmt::format("{{\"level\": {}, \"length\": {}, \"kinds\": {}, \"templates\": {}{}}}\n", plan.level, plan.length,
                     JsonList(plan.kinds), JsonList(plan.templates), loaded ? LoadedJson(*loaded) : "");
}

// Checks the options, builds the path, then prints one line per segment and a summary. The exit
// code is 2 for bad options and 1 for a failed or short ride.
int RunEndless(const LevelsOptions& o) {
  if (o.segments < 1 || o.segments > 100000) {
    fmt::print(stderr, "levels: --segments must be a count from 1 to 100000, not {}\n", o.segments);
    return 2;
  }
  if (o.level < 1) {
    fmt::print(stderr, "levels: --level must be a level of 1 or more, not {}\n", o.level);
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
  // Declared outside the try because it outlives the headless game: it holds copies of names and
  // positions, not pointers to segments.
  EndlessPath path;
  try {
    HeadlessLevels headless(content, *catalogue);
    path = headless.Endless(o.level, o.seed, o.segments);
  } catch (const std::exception& e) {
    // Content errors are tried first, since they have an exit code of their own. Anything else is
    // printed here and gives 1.
    if (app::PrintContentError("levels")) return app::kExitBadInput;
    fmt::print(stderr, "levels: {}\n", e.what());
    return 1;
  }
  std::string out;
  for (const EndlessSegment& e : path.segments) {
    // Measured in the x-z plane, as farthest is, so the largest value printed here agrees with the
    // summary.
    const double r = std::hypot(e.exit.x - path.centre.x, e.exit.z - path.centre.z);
    if (o.json)
      out += fmt::format("{{\"index\": {}, \"kind\": {}, \"template\": {}, \"exit\": [{:.2f}, {:.2f}, {:.2f}], "
                         "\"fromCentre\": {:.2f}}}\n",
                         e.index, e.kind.empty() ? "null" : nlohmann::json(e.kind).dump(),
                         nlohmann::json(e.templateName).dump(), e.exit.x, e.exit.y, e.exit.z, r);
    else
      out += fmt::format("segment {} {} ({}) exit {:.1f} {:.1f} {:.1f} from centre {:.1f}\n", e.index,
                         e.kind.empty() ? "-" : e.kind, e.templateName, e.exit.x, e.exit.y, e.exit.z, r);
  }
  // The summary is an object too, so JSON output stays one object to a line. A reader can tell it
  // by its "segments" field, where the others have "index".
  if (o.json)
    out += fmt::format("{{\"segments\": {}, \"centre\": [{:.2f}, {:.2f}, {:.2f}], \"farthest\": {:.2f}, \"mostLive\": {}}}\n",
                       path.segments.size(), path.centre.x, path.centre.y, path.centre.z, path.farthest, path.mostLive);
  else
    out += fmt::format("{} segments, centre {:.1f} {:.1f} {:.1f}, farthest {:.1f} from it, at most {} alive at once\n",
                       path.segments.size(), path.centre.x, path.centre.y, path.centre.z, path.farthest, path.mostLive);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return static_cast<int32_t>(path.segments.size()) == o.segments ? 0 : 1;
}

int RunLevels(const LevelsOptions& o) {
  if (o.endless) return RunEndless(o);
  if (o.segments != 0) {
    fmt::print(stderr, "levels: --segments is the length of an endless path: give it with --endless\n");
    return 2;
  }
  if (o.from < 1) {
    fmt::print(stderr, "levels: --from must be a level of 1 or more, not {}\n", o.from);
    return 2;
  }
  if (o.from > o.to) {
    fmt::print(stderr, "levels: --from ({}) must not be greater than --to ({})\n", o.from, o.to);
    return 2;
  }
  // Called only after the options have passed their checks, so a refused command line never counts
  // as work begun.
  app::WorkBegins();
  const std::filesystem::path content = ContentDir();
  // Must come before HeadlessLevels is made, because its constructor already reads the loader's
  // flags from the remote config.
  RemoteConfigSource::Install(app::Globals().remoteConfig, content);
  std::unique_ptr<SegmentCatalogue> catalogue;
  std::unique_ptr<SegmentTemplateLibrary> library;
  try {
    catalogue = SegmentCatalogue::Load(content / "catalogue");
    library = SegmentTemplateLibrary::Load(content / "templates");
  } catch (const CatalogueError& e) {
    fmt::print(stderr, "levels: {}\n", e.what());
    return app::kExitBadInput;
  } catch (const engine::ContentError& e) {
    fmt::print(stderr, "levels: {}\n", e.what());
    return app::kExitBadInput;
  }
  // A segment with gem spots gets a gem builder, which draws from the level's randomizer.
  const LevelPlan::BuildDraws buildDraws = [&library](const std::string& name, int32_t level) {
    // One draw for a template with gem spots at a level where the gem builder draws, else none.
    // Missing a draw would shift the random picks that follow it.
    return library->HasGemSpots(name) && GemsBuilder::DrawsAt(level, false) ? 1 : 0;
  };
  std::unique_ptr<HeadlessLevels> headless;
  try {
    // Needed without --load as well: the length settings and the tutorial plans both come from the
    // level content it builds.
    headless = std::make_unique<HeadlessLevels>(content, *catalogue);
  } catch (const std::exception& e) {
    if (app::PrintContentError("levels")) return app::kExitBadInput;
    fmt::print(stderr, "levels: {}\n", e.what());
    return 1;
  }
  MasterSequence sequence;
  sequence.segments = &catalogue->Segments();
  UnlockableSegmentAssetCollection spawned;
  sequence.runtimeSpawnedSegmentsList = &spawned;
  // Separate from the content's own randomizer, so drawing the listing does not use up draws of a
  // loaded level.
  SeedBasedRandomizer randomizer;

  std::string out;
  // Counts in 64 bits because --to may be the largest 32-bit value, 2147483647. A 32-bit counter
  // could not step past it to end the loop. The casts below lose nothing, as level never exceeds
  // o.to inside the loop.
  for (int64_t level = o.from; level <= o.to; ++level) {
    spawned.Clear();  // as the loader does at every level load
    sequence.settings = headless->LengthSettingsFor(static_cast<int32_t>(level));
    const std::optional<LevelPlan> tutorial = headless->TutorialPlan(static_cast<int32_t>(level), o.seed);
    // A tutorial plan wins when the slot has one for this level. Otherwise the normal sequence is
    // drawn with the settings chosen above.
    const LevelPlan plan =
        tutorial ? *tutorial : LevelPlan::Build(sequence, randomizer, static_cast<int32_t>(level), o.seed, buildDraws);
    std::optional<Loaded> loaded;
    if (o.load) {
      try {
        loaded = headless->Load(static_cast<int32_t>(level), o.seed);
      } catch (const std::exception& e) {
        // Writes out the levels already finished before giving up, so a failed load costs only its
        // own line and those after it.
        std::fwrite(out.data(), 1, out.size(), stdout);
        fmt::print(stderr, "levels: {}\n", e.what());
        return 1;
      }
      // A difference is only reported. The run goes on, prints the level as loaded, and can still
      // end with exit code 0.
      if (loaded->kinds != plan.kinds || loaded->templates != plan.templates)
        fmt::print(stderr, "levels: level {} as loaded differs from its listing\n", level);
    }
    out += o.json ? JsonLine(plan, loaded) : TextLine(plan, loaded);
    // Written out in pieces once more than 65536 bytes have gathered, so a long range does not
    // hold its whole listing in memory.
    if (out.size() > (1u << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

app::CommandRegistry::Add levelsCommand("levels", [](CLI::App& root) {
  // Static because the options and the callback refer to it after this set-up function has
  // returned.
  static LevelsOptions o;
  o = {};  // the defaults at every set-up of the command line
  auto* cmd = root.add_subcommand("levels", "Print which segments normal levels are made of, for a base seed");
  CLI::Option* from = cmd->add_option("--from", o.from, "First level (1 or more)");
  CLI::Option* to = cmd->add_option("--to", o.to, "Last level");
  CLI::Option* endless = cmd->add_flag("--endless", o.endless, "Build an endless run's path instead (with --segments)");
  from->excludes(endless);
  to->excludes(endless);
  // Each end needs the other, so a range is given whole or not at all. That is why the callback
  // can test --from alone.
  from->needs(to);
  to->needs(from);
  cmd->add_option("--segments", o.segments, "Segments of the endless path to build");
  cmd->add_option("--level", o.level, "The player's level the endless path is built for (default 5)");
  cmd->add_option("--seed", o.seed, "Base seed added to each level number (default 0)");
  cmd->add_flag("--json", o.json, "One JSON object per level and line");
  cmd->add_flag("--load", o.load, "Load each level headless and print it as loaded, with what it holds");
  cmd->callback([from] {
    // Checked here because neither option can be marked required: an endless run is given without
    // a range.
    if (!o.endless && from->count() == 0) {
      fmt::print(stderr, "levels: give --from A --to B, or --endless --segments N\n");
      app::ExitCode() = 2;
      return;
    }
    app::ExitCode() = RunLevels(o);
  });
});

}  // namespace
