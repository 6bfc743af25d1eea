/*
 * Loads the content folder of the project and checks that its levels can be generated, that an
 * endless run stays bounded in size, and that mistakes in generators.json are reported by name.
 * StraightTemplates replaces the segment prefabs with straight pieces of 20 units holding one gem,
 * so path lengths and gem counts follow from the number of segments. The ShippedLevels fixture
 * registers the asset kinds and then loads the registry. A test builds LevelContent from it, asks
 * the loader for a level and steps frames until the callback reports that it is done.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/AssetRegistry.h"
#include "game/core/SharedStateKinds.h"
#include "game/economy/EconomyKinds.h"
#include "game/flow/GameSettings.h"
#include "game/shop/ShopKinds.h"
#include "game/meta/MetaTasks.h"
#include "game/hero/HeroKinds.h"
#include "game/level/ThemeKinds.h"
#include "game/level/CollectableCollectionAdder.h"
#include "game/level/LevelContent.h"
#include "game/level/LevelKinds.h"
#include "game/level/LevelSegmentCollectionAdder.h"
#include "game/level/LevelPlan.h"
#include "game/level/ThemeKinds.h"
#include "engine/levelgen/SegmentProjector.h"
#include "tests/game/level/LevelRig.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Every name is a straight segment with one gem marker, except the pickups.
class StraightTemplates final : public ISegmentTemplateProvider {
 public:
  // Both collections are kept by reference and used later by the prefabs, so they must outlive the
  // provider and the objects made from it. The tests pass the ones from the registry, which
  // LevelContent is given too.
  StraightTemplates(CollectableCollection& collectables, LevelSegmentCoreCollection& segments)
      : collectables_(collectables), segments_(segments) {
    gems_.SetName("Gems");
    hearts_.SetName("Hearts");
  }
  // Makes a prefab on the first request and returns the cached one afterwards. Only the name
  // "missing" gives null, which lets a test provoke an unknown template. Names with no case of
  // their own, such as "eolm-area", become straight segments.
  const Prefab* Find(std::string_view name) const override {
    auto it = made_.find(std::string(name));
    if (it != made_.end()) return &it->second;
    if (name == "missing") return nullptr;
    const std::string n(name);
    Prefab p;
    if (n == "gem" || n == "heart") {
      DataAsset* currency = n == "gem" ? &gems_ : &hearts_;
      // This body runs when the prefab is instantiated, not here, and it uses the provider through
      // its captured pointer. The provider therefore has to live as long as its prefabs are in
      // use.
      p = Prefab{n, [this, currency](GameObject& root) {
                   Collectable& c = root.AddComponent<Collectable>();
                   c.currencyType = currency;
                   auto& adder = root.AddComponent<CollectableCollectionAdder>();
                   adder.collectable = &c;
                   adder.collection = &collectables_;
                 }};
    } else if (n == "key") {
      p = Prefab{n, [](GameObject&) {}};
    } else {
      // Each segment gets a marker with a gem below it, which is why the number of gems equals the
      // number of segments later on. Find is called again from inside the body, at the time of
      // instantiation.
      p = Prefab{n, [this](GameObject& root) {
                   root.AddComponent<LevelSegmentCore>();
                   root.AddComponent<SplinePath>(levelrig::StraightPoints(20.0f));
                   root.AddComponent<LevelSegmentCollectionAdder>().targetCollection = &segments_;
                   GameObject& marker = root.scene().CreateObject("Marker", &root.transform());
                   root.scene().Instantiate(*Find("gem"), &marker.transform());
                 }};
    }
    // A std::map never moves its elements when others are added, so pointers handed out earlier
    // stay valid while the cache grows.
    return &made_.emplace(n, std::move(p)).first->second;
  }

 private:
  CollectableCollection& collectables_;
  LevelSegmentCoreCollection& segments_;
  // Find is const but fills the cache and hands out non-const pointers to the currencies, so these
  // members have to be mutable.
  mutable DataAsset gems_, hearts_;
  mutable std::map<std::string, Prefab> made_;
};

// The path starts from the source folder fixed at build time, so the tests do not depend on the
// directory they are started in.
const fs::path Content() { return fs::path(SKATELINE_SOURCE_DIR) / "content"; }

struct ShippedLevels : testing::Test {
  AssetRegistry registry;
  std::unique_ptr<SegmentCatalogue> catalogue = SegmentCatalogue::Load(Content() / "catalogue");
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");

  // Load comes last, since an asset can only be read once its kind is registered. A new kind of
  // asset in the content folder needs its registration here as well.
  void SetUp() override {
    Orvn::RegisterSharedStateKinds(registry);
    RegisterLevelKinds(registry);
    // The content folder holds every subsystem's assets.
    Orvn::RegisterThemeKinds(registry);
    Orvn::RegisterEconomyKinds(registry);
    Orvn::RegisterHeroKinds(registry);
    Orvn::RegisterSettingsKinds(registry);
    Orvn::RegisterShopKinds(registry);
    Orvn::RegisterMetaKinds(registry);
    registry.Load(Content());
  }
};

TEST_F(ShippedLevels, TwentySlotsLoadWithKeysAndGemRushEveryFew) {
  StraightTemplates templates(registry.Get<CollectableCollection>(LevelContent::CollectablesAsset),
                              registry.Get<LevelSegmentCoreCollection>(LevelContent::SegmentsAsset));
  auto content = std::make_unique<LevelContent>(Content() / "levels", registry, *catalogue, templates);
  ASSERT_EQ(content->Slots().Count(), 20u);
  content->Build(scene, {.eolmDefaultLength = true});
  LevelLoader& loader = content->Loader();
  struct Holder {
    LevelContent* content;
  } h{content.get()};

  int gemRush = 0, keys = 0;
  for (int32_t level = 1; level <= 20; ++level) {
    SCOPED_TRACE(level);
    // The level system counts from 1, while the loader below is given an index that starts at 0.
    h.content->System().SetLevel(level);
    // The seed depends on the level alone, as the second value is fixed at 0, so the segments
    // drawn are the same on each run and the totals below do not vary by chance.
    h.content->Randomizer().SetSeed(LevelPlan::SeedFor(level, 0));
    LevelSettings* settings = h.content->System().CurrentLevelSettings();
    ASSERT_NE(settings, nullptr);
    bool done = false;
    loader.LoadLevel(settings, level - 1, [&] { done = true; });
    // Loading may take several frames and reports back through the callback. Ten frames are the
    // limit, so a load that never finishes fails at the assertion below.
    for (int i = 0; i < 10 && !done; ++i) runtime.Step(1.0f / 60.0f);
    ASSERT_TRUE(done);
    const LevelGenerator& g = *loader.activeGenerator;
    // The body the sequence drew (4 to 8 segments), then the end-of-level area.
    ASSERT_GE(g.segments().size(), 5u);
    EXPECT_EQ(g.segments().front()->sequenceIndex(), 0);
    // The end-of-level area counts as a segment too: a body of 4 gives 5 in total, the least
    // accepted above.
    EXPECT_EQ(g.segments().back()->prefab()->name, "eolm-area");
    EXPECT_EQ(loader.GemInstances.size(), g.segments().size());
    // With segments of 20 units a level of five has a path of 100 units. A gap or an overlap where
    // segments are joined would show up here.
    EXPECT_NEAR(h.content->LevelPath().length(), 20.0 * g.segments().size(), 1e-2);
    gemRush += settings->levelType == LevelType::GemRush;
    keys += settings->SpawnKey();
    runtime.Step(1.0f / 60.0f);
  }
  // Of the twenty levels, 3 to 9 must be gem rushes and at least 3 must offer a key. These are
  // ranges, so the levels can be rearranged without changing the test.
  EXPECT_GE(gemRush, 3);
  EXPECT_LT(gemRush, 10);
  EXPECT_GE(keys, 3);
}

// An endless run keeps going however far the hero rides: segments are built ahead of it and
// dropped behind it, so the live segments and the joined path stay the same few, the path
// always reaches past the hero.
TEST_F(ShippedLevels, EndlessRunKeepsAFewSegmentsAliveAroundTheHero) {
  StraightTemplates templates(registry.Get<CollectableCollection>(LevelContent::CollectablesAsset),
                              registry.Get<LevelSegmentCoreCollection>(LevelContent::SegmentsAsset));
  auto content = std::make_unique<LevelContent>(Content() / "levels", registry, *catalogue, templates);
  content->Build(scene, {});
  ASSERT_NE(content->EndlessSlot(), nullptr);
  content->System().SetLevel(5);
  LevelLoader& loader = content->Loader();
  bool done = false;
  loader.LoadLevel(content->EndlessSlot(), 4, [&] { done = true; });
  for (int i = 0; i < 10 && !done; ++i) runtime.Step(1.0f / 60.0f);
  ASSERT_TRUE(done);
  LevelGenerator& g = *loader.activeGenerator;
  ASSERT_EQ(g.type, GenerationType::Endless);
  // The upper limit is the segments ahead and behind, the one the hero is on and one to spare.
  // With 4 ahead and 1 behind, for example, that would be 7 segments or 140 units of path.
  const size_t most = static_cast<size_t>(g.segmentsAhead + g.segmentsBehind + 2);
  GameObject& hero = scene.CreateObject("Hero");
  auto& projector = hero.AddComponent<SegmentProjector>();
  // The link goes both ways: the projector finds the hero's segment among those of the generator,
  // and the generator follows the projector to know where to build and drop.
  projector.SetGenerator(&g);
  g.SetProjector(&projector);
  for (int step = 0; step < 300; ++step) {
    const LevelSegment* on = projector.currentSegment();
    // The hero moves on by one segment per step. Before the first projection there is no current
    // segment, so the hero starts on the front one. A null result would mean that the generator
    // has fallen behind the hero.
    const LevelSegment* ahead = g.SegmentAt(on ? on->index() + 1 : g.segments().front()->index());
    ASSERT_NE(ahead, nullptr) << "step " << step;
    // The order matters: the hero is moved, the projection is brought up to date, and then the
    // frame lets the generator react to the new place.
    hero.transform().SetPosition(ahead->Evaluate(0.5).position);
    projector.UpdateProjection();
    runtime.Step(1.0f / 60.0f);
    ASSERT_LE(g.segments().size(), most) << "step " << step;
    ASSERT_LE(content->LevelPath().length(), 20.0 * static_cast<double>(most) + 1e-3) << "step " << step;
    // A percentage strictly between 0 and 1 means the hero is on the inside of the joined path,
    // with road both behind and ahead, and not held at one of its ends.
    ASSERT_GT(content->LevelPath().Project(hero.transform().position()).percent, 0.0);
    ASSERT_LT(content->LevelPath().Project(hero.transform().position()).percent, 1.0) << "the path reaches past the hero";
  }
  // Counting from index 0, the last of the 300 steps puts the hero on segment 299, so at least
  // number 300 must have been built ahead.
  EXPECT_GE(g.segments().back()->index(), 300);
}

TEST_F(ShippedLevels, BrokenGeneratorsFileIsNamedPlainly) {
  StraightTemplates templates(registry.Get<CollectableCollection>(LevelContent::CollectablesAsset),
                              registry.Get<LevelSegmentCoreCollection>(LevelContent::SegmentsAsset));
  // The process id in the folder name keeps test processes that run at the same time from
  // overwriting each other's file.
  const fs::path folder = fs::temp_directory_path() / fmt::format("skateline-levels-{}", ::getpid());
  fs::create_directories(folder);
  // Pairs a faulty file with a piece of text that the error message has to contain.
  struct Case {
    std::string json, expected;
  };
  // Holds the valid remainder of the file, without sequences or outer braces, so a case can join
  // its own beginning and end to it and differ in one place only.
  const std::string base = R"("generators": [{"name": "G", "variable": "NormalLevelGenerator", "levels": [{"name": "L", "sequences": [{"name": "S", "templates": ["a"]}]}]}], "eolmSequence": {"name": "E", "templates": ["e"]}, "gem": "gem", "heart": "heart", "key": "key")";
  // The faults are broken JSON, an unknown key, a required sequence left out, an unknown generator
  // variable and an unknown template. For the last two the message must give the full path to the
  // entry, such as generators[0].variable.
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"sequences": [{"name": "NormalLevelSequence"}, {"name": "ShortLevelSequence"}], )" + base + R"(, "extra": 1})", "extra"},
      {R"({"sequences": [{"name": "NormalLevelSequence"}], )" + base + "}", "ShortLevelSequence"},
      {R"({"sequences": [{"name": "NormalLevelSequence"}, {"name": "ShortLevelSequence"}], "generators": [{"name": "G", "variable": "Nope", "levels": [{"name": "L", "sequences": [{"name": "S", "templates": ["a"]}]}]}], "eolmSequence": {"name": "E", "templates": ["e"]}, "gem": "gem", "heart": "heart", "key": "key"})", "generators[0].variable"},
      {R"({"sequences": [{"name": "NormalLevelSequence"}, {"name": "ShortLevelSequence"}], "generators": [{"name": "G", "variable": "NormalLevelGenerator", "levels": [{"name": "L", "sequences": [{"name": "S", "templates": ["missing"]}]}]}], "eolmSequence": {"name": "E", "templates": ["e"]}, "gem": "gem", "heart": "heart", "key": "key"})", "generators[0].levels[0].sequences[0].templates[0]"},
  };
  // Every generator the shipped slots name, with an endless one and its sequence.
  const auto endless = [](const std::string& sequence, const std::string& generator, const std::string& rest) {
    // The same small list of levels serves the normal and the tutorial generator. Both are present
    // so that a case fails over its endless part and not over a generator that the slots ask for.
    const std::string kit = R"([{"name": "L", "sequences": [{"name": "S", "templates": ["a"]}]}])";
    return R"({"sequences": [{"name": "NormalLevelSequence"}, {"name": "ShortLevelSequence"}], "endlessSequences": [)" +
           sequence + R"(], "generators": [{"name": "N", "variable": "NormalLevelGenerator", "levels": )" + kit +
           R"(}, {"name": "T", "variable": "TutorialLevelGenerator", "levels": )" + kit + "}, " + generator +
           R"(], "eolmSequence": {"name": "E", "templates": ["e"]}, "gem": "gem", "heart": "heart", "key": "key")" +
           rest + "}";
  };
  const std::string body = R"({"name": "Body", "minCornerSpawnChance": 0.2, "minSegmentsBetweenCorners": 3, "maxSegmentsBetweenCorners": 8, "segmentsToSpawn": 5})";
  // A valid endless generator whose sequence refers to "Body" by name, so the endless sequence in
  // each case must keep that name.
  const std::string runs = R"({"name": "R", "variable": "EndlessLevelGenerator", "endless": true, "segmentsAhead": 4, "levels": [{"name": "L", "sequences": [{"name": "S", "custom": "Body"}]}]})";
  // In turn these have a minimum of 5 above a maximum of 3, a chance of 1.5 that exceeds 1, a
  // refresh rate that is refused, an endless level naming the slot Level01, and a generator that
  // lacks the "endless" flag although the endless level needs one.
  const Case endlessCases[] = {
      {endless(R"({"name": "Body", "minCornerSpawnChance": 0.2, "minSegmentsBetweenCorners": 5, "maxSegmentsBetweenCorners": 3, "segmentsToSpawn": 5})",
               runs, ""), "maxSegmentsBetweenCorners"},
      {endless(R"({"name": "Body", "minCornerSpawnChance": 1.5, "minSegmentsBetweenCorners": 3, "maxSegmentsBetweenCorners": 3, "segmentsToSpawn": 5})",
               runs, ""), "minCornerSpawnChance"},
      {endless(body, runs, R"(, "endlessLevel": "EndlessLevel", "endlessPathRefreshRate": 4)"), "endlessPathRefreshRate"},
      {endless(body, runs, R"(, "endlessLevel": "Level01")"), "endlessLevel"},
      {endless(body, R"({"name": "R", "variable": "EndlessLevelGenerator", "levels": [{"name": "L", "sequences": [{"name": "S", "custom": "Body"}]}]})",
               R"(, "endlessLevel": "EndlessLevel")"), "an endless generator"},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.insert(all.end(), std::begin(endlessCases), std::end(endlessCases));
  for (const Case& c : all) {
    SCOPED_TRACE(c.expected);
    // The stream is a temporary that closes at the end of this statement, so the text is
    // completely on disk before LevelContent reads it. Opening it again replaces the file of the
    // case before.
    std::ofstream(folder / "generators.json") << c.json;
    try {
      // The constructor itself has to throw; getting past this line means that the faulty file was
      // accepted. Only ContentError is caught, so an exception of another type also fails the
      // test.
      LevelContent content(folder, registry, *catalogue, templates);
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      // The message must name the file as well as the faulty entry, so that whoever edits the
      // content can find the place from the text alone.
      EXPECT_NE(std::string(e.what()).find("generators.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  fs::remove_all(folder);
}

}  // namespace
