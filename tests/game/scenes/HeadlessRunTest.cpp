#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/levelgen/LevelGenerator.h"
#include "game/level/BackgroundManager.h"
#include "game/hero/core/CharacterCore.h"
#include <fmt/format.h>

#include "engine/levelgen/LevelGenerator.h"
#include "engine/scene/Presentation.h"
#include "game/scenes/PresentationOnly.h"
#include "game/level/LevelSegmentCore.h"
#include "game/level/SegmentCatalogue.h"
#include "game/level/UnlockableSegmentAsset.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/HeadlessRun.h"
#include "game/hero/core/CharacterCore.h"
#include "game/shop/ShopInventory.h"

namespace {

struct HeadlessRunTest : testing::Test {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-headless-" + std::to_string(::getpid()));
  std::unique_ptr<SegmentCatalogue> catalogue =
      SegmentCatalogue::Load(engine::AssetRegistry::DefaultContentDir() / "catalogue");

  void SetUp() override { std::filesystem::remove_all(data); }
  void TearDown() override { std::filesystem::remove_all(data); }

  std::vector<Orvn::LevelRunResult> Play(Orvn::HeadlessRunOptions options, bool inMemory = false) {
    run.reset();
    boot.reset();
    boot = std::make_unique<Orvn::GameBootstrap>(
        Orvn::BootOptions{.dataDir = data, .inMemory = inMemory, .remoteConfig = "none"});
    run = std::make_unique<Orvn::HeadlessRun>(*boot, options);
    std::vector<Orvn::LevelRunResult> results;
    run->onLevel = [&](const Orvn::LevelRunResult& r) { results.push_back(r); };
    run->Run();
    return results;
  }

  std::unique_ptr<Orvn::GameBootstrap> boot;
  std::unique_ptr<Orvn::HeadlessRun> run;
};

// Everything a level's row reports.
std::string Row(const Orvn::LevelRunResult& r) {
  std::string deaths;
  for (const std::string& d : r.deaths) deaths += d + ",";
  return fmt::format("level {} outcome {} deaths [{}] revives {} frames {} gems {} multiplier {} paid {} percent {}",
                     r.level, static_cast<int>(r.outcome), deaths, r.revives, r.frames, r.gems, r.multiplier,
                     r.gemsPaid, r.percent);
}

std::vector<std::string> Rows(const std::vector<Orvn::LevelRunResult>& results) {
  std::vector<std::string> rows;
  for (const auto& r : results) rows.push_back(Row(r));
  return rows;
}

}  // namespace

// A hero that never steers dies on the first hazards; each death is named by the kind of
// the segment (a catalogue kind, not a template), and a declined revive fails the level.
TEST_F(HeadlessRunTest, IdleBotFailsNamingTheKindOfEachDeath) {
  const auto results = Play({.from = 1, .to = 2, .bot = Orvn::BotStyle::Idle});
  ASSERT_TRUE(run->Error().empty()) << run->Error();
  ASSERT_EQ(results.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const Orvn::LevelRunResult& r = results[i];
    EXPECT_EQ(r.level, i + 1);
    EXPECT_EQ(r.outcome, Orvn::LevelOutcome::Failed);
    EXPECT_EQ(r.revives, 0);
    ASSERT_EQ(r.deaths.size(), 1u);
    EXPECT_NE(catalogue->FindKind(r.deaths[0]), nullptr) << r.deaths[0] << " is not a segment kind";
    EXPECT_GT(r.frames, 0);
  }
  EXPECT_TRUE(run->IsOver());
}

// Stopping at a percent leaves the hero there, on a level whose every drawn segment knows
// its kind (a kind that lists the segment's template) and whose finish knows none.
TEST_F(HeadlessRunTest, StopsWhereAskedOnSegmentsThatKnowTheirKind) {
  const auto results = Play({.from = 3, .to = 3, .watchRevives = true, .stopAtPercent = 40.0});
  ASSERT_TRUE(run->Error().empty()) << run->Error();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].outcome, Orvn::LevelOutcome::Reached);
  EXPECT_GE(results[0].percent, 40.0);
  EXPECT_LT(results[0].percent, 42.0);
  EXPECT_NEAR(run->HeroPercent(), results[0].percent, 1e-9);
  EXPECT_FALSE(run->Step());

  engine::LevelGenerator* generator = engine::LevelGenerator::Current();
  ASSERT_NE(generator, nullptr);
  int kinded = 0;
  for (const auto& ref : generator->segments()) {
    auto* segment = dynamic_cast<LevelSegmentCore*>(ref.Get());
    ASSERT_NE(segment, nullptr);
    const UnlockableSegmentAsset* kind = segment->Kind();
    if (!kind) {
      // Only a fixed stretch (the finish) has no kind: no kind of the catalogue lists it.
      for (const auto* k : catalogue->Segments().Items())
        for (const LevelSegmentAsset& t : k->SegmentRepresentations())
          EXPECT_NE(t.segmentRepresentation, segment->_Prefab()) << "listed by " << k->name;
      EXPECT_EQ(Orvn::HeadlessRun::SegmentName(segment), segment->_Prefab());
      continue;
    }
    ++kinded;
    bool listed = false;
    for (const LevelSegmentAsset& t : kind->SegmentRepresentations()) listed |= t.segmentRepresentation == segment->_Prefab();
    EXPECT_TRUE(listed) << segment->_Prefab() << " is not a template of " << kind->name;
    EXPECT_EQ(Orvn::HeadlessRun::SegmentName(segment), kind->name);
  }
  EXPECT_GE(kinded, 3);
}

// The scenery is a window of cells around the hero: far along a level every object of the
// shown field still stands within half a window (and a cell's random nudge) of the hero.
TEST_F(HeadlessRunTest, SceneryScrollsAlongWithTheHero) {
  const auto results = Play({.from = 1, .to = 1, .watchRevives = true, .stopAtPercent = 90.0});
  ASSERT_EQ(results.size(), 1u);
  const engine::Vector3 hero = run->Hero()->transform().position();
  ASSERT_GT(glm::length(hero), 150.0f) << "a level long enough to leave the first window";
  Orvn::BackgroundManager* background = nullptr;
  for (auto& scene : boot->runtime().scenes())
    if ((background = scene->FindObjectOfType<Orvn::BackgroundManager>(true))) break;
  ASSERT_NE(background, nullptr);
  int objects = 0;
  for (Orvn::Universe* field : {background->tallBuildingsUniverse.Get(), background->pyramidUniverse.Get()}) {
    const engine::Vector3 reach =
        (engine::Vector3(field->gridSize) * 0.5f + engine::Vector3(1.5f)) * field->spawnDistance;
    for (int x = 0; x < field->gridSize.x; ++x)
      for (int y = 0; y < field->gridSize.y; ++y)
        for (int z = 0; z < field->gridSize.z; ++z)
          if (engine::Transform* cell = field->Cell(x, y, z)) {
            ++objects;
            EXPECT_LE(std::abs(cell->position().x - hero.x), reach.x);
            EXPECT_LE(std::abs(cell->position().z - hero.z), reach.z);
          }
  }
  EXPECT_GT(objects, 0);
}

// A new player, a reaction late and slower on the drag, gets through the first levels and
// picks up most of their gems: the run-up and the spacing leave room to react.
TEST_F(HeadlessRunTest, ANoviceCompletesTheFirstLevelsWithMostOfTheirGems) {
  const auto results = Play({.from = 1, .to = 3, .bot = Orvn::BotStyle::Novice});
  ASSERT_EQ(results.size(), 3u);
  for (const Orvn::LevelRunResult& r : results) {
    EXPECT_EQ(r.outcome, Orvn::LevelOutcome::Complete) << "level " << r.level;
    EXPECT_GT(r.gems, 20) << "level " << r.level;
  }
}

// `--revive watch` presses the offer's watch button: the idle hero is revived once, stands
// until the simulated player's tap, rides into the same hazard and, with no second offer,
// fails the level.
TEST_F(HeadlessRunTest, WatchingRevivesOncePerRunThroughTheOffer) {
  const auto results = Play({.from = 1, .to = 1, .bot = Orvn::BotStyle::Idle, .watchRevives = true});
  ASSERT_TRUE(run->Error().empty()) << run->Error();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].outcome, Orvn::LevelOutcome::Failed);
  EXPECT_EQ(results[0].revives, 1);
  ASSERT_EQ(results[0].deaths.size(), 2u);
  EXPECT_EQ(results[0].deaths[0], results[0].deaths[1]) << "revived at the start of the segment it died on";
}

// The skilled bot's choices sent as the desk's steering keys ride the first levels to
// their end, as its drags do.
TEST_F(HeadlessRunTest, TheSteeringKeysRideLevelsToTheirEnd) {
  boot = std::make_unique<Orvn::GameBootstrap>(Orvn::BootOptions{.dataDir = data, .remoteConfig = "none"});
  run = std::make_unique<Orvn::HeadlessRun>(*boot, Orvn::HeadlessRunOptions{.from = 1, .to = 3});
  std::vector<Orvn::LevelRunResult> results;
  run->onLevel = [&](const Orvn::LevelRunResult& r) { results.push_back(r); };
  while (!run->Hero() && run->Step()) {
  }
  auto* bot = run->Hero() ? run->Hero()->gameObject().GetComponent<Orvn::HeroBot>() : nullptr;
  ASSERT_NE(bot, nullptr);
  bot->useKeys = true;
  run->Run();
  engine::Keyboard::Current().Reset();
  ASSERT_TRUE(run->Error().empty()) << run->Error();
  ASSERT_EQ(results.size(), 3u);
  for (const auto& r : results) {
    EXPECT_EQ(r.outcome, Orvn::LevelOutcome::Complete) << "level " << r.level;
    EXPECT_TRUE(r.deaths.empty()) << "level " << r.level;
  }
}

// The hero the game builds wears the equipped items, changes as soon as another is equipped,
// and the change is on disk at once: a game killed right after it starts with it.
TEST_F(HeadlessRunTest, TheHeroWearsTheEquippedItemsAndAnEquipOutlivesACrash) {
  Play({.from = 1, .to = 1, .stopAtPercent = 2.0});
  ASSERT_TRUE(run->Error().empty()) << run->Error();
  Orvn::CharacterCore* hero = run->Hero();
  ASSERT_NE(hero, nullptr);
  using Worn = std::vector<std::string>;
  auto worn = [&] {
    return Worn{hero->Representation()->gameObject().name(), hero->LeftRollerSkate()->representation->gameObject().name()};
  };
  EXPECT_EQ(worn(), (Worn{"Character_Kira_Look(Clone)", "Skates_Common_SingleWheel_01_Look(Clone)"}));

  Orvn::ShopInventory shop;
  ASSERT_TRUE(shop.Unlock("Skates_Legendary_Rocket", true));
  ASSERT_TRUE(shop.Unlock("Character_Zombie", true));
  boot->runtime().Step(0.02f);
  EXPECT_EQ(worn(), (Worn{"Character_Zombie_Look(Clone)", "Skates_Legendary_Rocket_Look(Clone)"}));

  // What another run would read from the data folder now, before this one saves anything more.
  engine::ItemDataTables onDisk;
  onDisk.Init(boot->contentDir() / "gde_data.json", data);
  Orvn::ShopInventory after(onDisk, nullptr);
  EXPECT_TRUE(after.IsOwned("Character_Zombie"));
  EXPECT_EQ(after.Equipped(Orvn::ShopItemCategory::Character).key(), "Character_Zombie");
  EXPECT_EQ(after.Equipped(Orvn::ShopItemCategory::RollerSkates).key(), "Skates_Legendary_Rocket");
}

// The presentation-only systems change nothing a run reports: the same levels give the same
// rows with them on and off. Off, they really rest: the main camera never leaves its place.
TEST_F(HeadlessRunTest, PresentationOffChangesNoResult) {
  auto cameraAt = [&] {
    engine::GameObject* camera = nullptr;
    for (auto& scene : boot->runtime().scenes())
      if (!camera) camera = scene->Find("MainCamera", true);
    return camera ? camera->transform().position() : engine::Vector3(-1.0f);
  };
  // The skilled bot, a random one that dies, and one whose deaths are revived.
  const Orvn::HeadlessRunOptions runs[] = {
      {.from = 1, .to = 12, .bot = Orvn::BotStyle::Skilled, .watchRevives = true},
      {.from = 1, .to = 12, .bot = Orvn::BotStyle::Random},
      {.from = 3, .to = 4, .bot = Orvn::BotStyle::Random, .watchRevives = true},
  };
  for (const Orvn::HeadlessRunOptions& options : runs) {
    Orvn::HeadlessRunOptions off = options;
    off.presentation = false;
    // A level that never ends (revived deaths at one spot) stops a run alike both ways.
    auto shown = Rows(Play(options));
    shown.push_back(run->Error());
    const engine::Vector3 filmedFrom = cameraAt();
    auto unseen = Rows(Play(off));
    unseen.push_back(run->Error());
    EXPECT_EQ(unseen, shown);
    EXPECT_EQ(cameraAt(), engine::Vector3(0.0f));
    EXPECT_NE(filmedFrom, engine::Vector3(0.0f));
    EXPECT_FALSE(engine::Presentation::IsOn());
    run.reset();
    EXPECT_TRUE(engine::Presentation::IsOn()) << "the run gives the switch back as it found it";
  }
  for (const Orvn::PresentationOnlySystem& s : Orvn::PresentationOnlySystems()) EXPECT_FALSE(s.why.empty()) << s.name;
}

// A level plays the same alone, or as one of every third level, as in a long run from level 1:
// its result depends on nothing played before it (the random bot's drags and the physics
// steps start afresh on every ride, deaths and revives included).
TEST_F(HeadlessRunTest, ALevelPlaysTheSameWhateverWasPlayedBefore) {
  const Orvn::HeadlessRunOptions options{.from = 1, .to = 9, .bot = Orvn::BotStyle::Random, .presentation = false};
  const auto all = Rows(Play(options));
  ASSERT_TRUE(run->Error().empty()) << run->Error();
  ASSERT_EQ(all.size(), 9u);

  Orvn::HeadlessRunOptions alone = options;
  alone.from = alone.to = 7;
  EXPECT_EQ(Rows(Play(alone)), std::vector<std::string>{all[6]});

  Orvn::HeadlessRunOptions third = options;
  third.from = 2;
  third.step = 3;
  EXPECT_EQ(Rows(Play(third)), (std::vector<std::string>{all[1], all[4], all[7]}));

  // Revived rides too (the skilled bot dies on level 70 of the shipped content and rides on):
  // level 70 after level 69, and alone.
  Orvn::HeadlessRunOptions revived = options;
  revived.bot = Orvn::BotStyle::Skilled;
  revived.watchRevives = true;
  revived.from = 69;
  revived.to = 70;
  const auto both = Rows(Play(revived));
  ASSERT_EQ(both.size(), 2u) << run->Error();
  revived.from = 70;
  EXPECT_EQ(Rows(Play(revived)), std::vector<std::string>{both[1]});
}

// A run kept in memory leaves no file behind: the data folder it was given is never made.
TEST_F(HeadlessRunTest, InMemoryRunWritesNoFile) {
  const auto results = Play({.from = 1, .to = 2, .presentation = false}, /*inMemory=*/true);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1].level, 2);
  EXPECT_TRUE(engine::PreferenceStore::Current().IsInMemory());
  EXPECT_FALSE(std::filesystem::exists(data));
}

// The run ends after the last level asked for even at the top of the number range, whatever
// the step (the next level number is never counted past it).
TEST_F(HeadlessRunTest, EndsAtTheTopOfTheLevelNumbers) {
  constexpr int kTop = std::numeric_limits<int>::max();
  const struct {
    int from, step;
    std::vector<int> levels;
  } cases[] = {{kTop - 1, 1, {kTop - 1, kTop}}, {kTop - 4, 3, {kTop - 4, kTop - 1}}, {kTop, kTop, {kTop}}};
  for (const auto& c : cases) {
    std::vector<int> played;
    for (const auto& r : Play({.from = c.from, .to = kTop, .step = c.step, .bot = Orvn::BotStyle::Idle,
                               .presentation = false},
                              /*inMemory=*/true))
      played.push_back(r.level);
    EXPECT_EQ(played, c.levels) << "from " << c.from << " step " << c.step;
    EXPECT_TRUE(run->IsOver());
  }
}

