/*
 * Checks that the catalogue in content/catalogue loads and gives levels a full plan, and that a
 * damaged one is refused with a message saying what is wrong and where. The tests on shipped
 * content share one static catalogue that they only read, so they can run in any order. The tests
 * on damaged content work on a copy in a temporary folder: they overwrite a file there, load the
 * folder and search the text of the CatalogueError for the expected words.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/level/LevelPlan.h"
#include "game/level/SegmentCatalogue.h"
#include "game/level/UnlockableSegmentNames.h"
#include "game/level/ISegmentTemplateProvider.h"
#include "game/level/templates/SegmentTemplateLibrary.h"
#include "engine/localization/LocalizationTable.h"

namespace {

namespace fs = std::filesystem;

const fs::path ShippedFolder() { return fs::path(SKATELINE_SOURCE_DIR) / "content" / "catalogue"; }

// gtest makes a new fixture object for each test, so the catalogue is static: SetUpTestSuite loads
// it once and TearDownTestSuite frees it. Pointers taken from it, such as the segment kinds, are
// valid only between those two calls.
struct ShippedCatalogue : testing::Test {
  static std::unique_ptr<SegmentCatalogue> catalogue;
  static void SetUpTestSuite() { catalogue = SegmentCatalogue::Load(ShippedFolder()); }
  static void TearDownTestSuite() { catalogue.reset(); }

  // The sequence gets a pointer to the catalogue's own collection, not a collection of its own, so
  // it must not be used after the suite's catalogue is reset.
  static void PointAtCatalogue(MasterSequence& s) {
    s.segments = &catalogue->Segments();
    s.settings = catalogue->LevelLength();
  }
};
std::unique_ptr<SegmentCatalogue> ShippedCatalogue::catalogue;

// The kind count is compared with UnlockableSegmentNames::All, so a name added there without a
// catalogue entry fails here. The feature count is a plain 8 and has to be changed by hand when a
// feature is added.
TEST_F(ShippedCatalogue, HoldsEveryKindAndFeature) {
  EXPECT_EQ(catalogue->Segments().Count(), UnlockableSegmentNames::All.size());
  EXPECT_EQ(catalogue->Features().size(), 8u);
  for (const auto* kind : catalogue->Segments()) {
    SCOPED_TRACE(kind->name);
    EXPECT_GE(kind->segmentRepresentations.size(), 2u);
    // Called without an argument, IsEnabled also needs a template that is not marked new, so a
    // kind whose templates are all new fails here even if it is switched on.
    EXPECT_TRUE(kind->IsEnabled());
  }
}

// The shipped templates, as the game's provider hands them out.
struct ShippedTemplates : ISegmentTemplateProvider {
  // Each instance loads the whole template folder when it is constructed and owns the result, so
  // prefabs it hands out should not be used after the instance is gone.
  std::unique_ptr<SegmentTemplateLibrary> library =
      SegmentTemplateLibrary::Load(fs::path(SKATELINE_SOURCE_DIR) / "content" / "templates");
  const engine::Prefab* Find(std::string_view name) const override { return library->Find(name); }
};

TEST_F(ShippedCatalogue, EveryFeatureHasItsPreviewAndItsNameInEveryLanguage) {
  const ShippedTemplates templates;
  const auto table =
      engine::LocalizationTable::LoadFile((fs::path(SKATELINE_SOURCE_DIR) / "content" / "localization" / "Localization.json").string());
  // The complete table has to pass first. Otherwise the refusals below could come from a fault in
  // the shipped content and not from what each case takes away.
  EXPECT_NO_THROW(catalogue->CheckFeatures(templates, table));

  // A missing preview, a missing term and a term one language lacks are each refused by name.
  auto lacking = [&](const std::string& term, int keepLanguages) {
    engine::LocalizationTable t;
    for (const auto& l : table.Languages()) t.AddLanguage(l);
    // Translation may yield nothing for a language, and such gaps stay gaps in the copy. TypeOf is
    // read without a check because the names come from the table's own list of terms.
    for (const std::string& name : table.Terms())
      for (int i = 0; i < static_cast<int>(table.Languages().size()); ++i)
        if (name != term || i < keepLanguages)
          if (auto text = table.Translation(name, i)) t.SetTerm(name, *table.TypeOf(name), i, *text);
    return t;
  };
  struct Case {
    std::string term;
    int keep;
    const char* named;
  };
  for (const Case& c : {Case{"Unlocks/Loops", 0, "\"Unlocks/Loops\" has no English"},
                        Case{"Unlocks/Ramps", 1, "\"Unlocks/Ramps\" has no Spanish"}}) {
    try {
      catalogue->CheckFeatures(templates, lacking(c.term, c.keep));
      // Reached only if CheckFeatures did not throw. ADD_FAILURE records the miss and lets the
      // loop go on to the next case.
      ADD_FAILURE() << c.term << " was not missed";
    } catch (const CatalogueError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
  // A null from Find is how a provider reports that it has no such template, so here every preview
  // is missing while the localization table is still complete.
  struct NoPreviews : ISegmentTemplateProvider {
    const engine::Prefab* Find(std::string_view) const override { return nullptr; }
  } none;
  try {
    catalogue->CheckFeatures(none, table);
    ADD_FAILURE() << "no preview was missed";
  } catch (const CatalogueError& e) {
    EXPECT_NE(std::string(e.what()).find("there is no template \"unlock-preview-jumps\""), std::string::npos) << e.what();
  }
}

// Walks the levels upwards and compares the first level on which each feature appears in an
// offered kind with the unlock levels. The range ends at 30, beyond the last expected unlock at
// 21.
TEST_F(ShippedCatalogue, FeaturesArriveOnTheirLevels) {
  // The first level a kind of each feature is on offer, and so (forced) chosen.
  std::map<std::string, int32_t> firstOffered;
  for (int32_t level = 1; level <= 30; ++level) {
    for (const auto* kind : catalogue->Segments().GetAllUnlockedSegments(level)) {
      // try_emplace leaves an existing entry alone, and the levels are visited in rising order, so
      // the map keeps the lowest level for each feature. A kind that needs several features is
      // offered only once the latest is unlocked, so it cannot make an earlier one look late.
      for (const auto* f : kind->requiredUnlocks) firstOffered.try_emplace(f->unlockedObjectName, level);
    }
  }
  const std::map<std::string, int32_t> expected = {{"BUMPS", 1}, {"JUMPS", 1},  {"RAILS", 3},  {"CORNERS", 5},
                                                   {"BOOSTS", 9}, {"SLOPES", 13}, {"RAMPS", 17}, {"LOOPS", 21}};
  EXPECT_EQ(firstOffered, expected);

  std::set<std::string> levelOne;
  for (const auto* kind : catalogue->Segments().GetAllUnlockedSegments(1)) levelOne.insert(kind->name);
  // Level 1 offers exactly one plain kind and one each for bumps and jumps, the two features that
  // unlock there. The names are compared as a set, so the order in the catalogue does not matter.
  EXPECT_EQ(levelOne, (std::set<std::string>{"Straight-Flat-Hazards", "Straight-Bump-Empty", "Straight-Jump-Empty"}));
}

// Builds 300 levels for each of four seed bases with one shared randomizer. On a level that
// unlocks kinds, one of them has to stand in the second place of the plan.
TEST_F(ShippedCatalogue, EveryLevelGetsItsSegmentsAndTheNewKindSecond) {
  engine::LogCapture log;
  MasterSequence sequence;
  PointAtCatalogue(sequence);
  SeedBasedRandomizer randomizer;
  // The bases cover zero, a small positive, a negative and a very large value. The largest is 647
  // below the int32_t maximum, so even base plus level 300 still fits.
  for (int32_t base : {0, 17, -5000, 2147483000}) {
    for (int32_t level = 1; level <= 300; ++level) {
      const LevelPlan plan = LevelPlan::Build(sequence, randomizer, level, base);
      // These two are ASSERTs because plan.kinds[1] is read below: a length of at least 4 and a
      // kind for every place guarantee that the index exists.
      ASSERT_EQ(plan.kinds.size(), static_cast<size_t>(plan.length)) << "level " << level << " base " << base;
      ASSERT_GE(plan.length, 4);
      const auto unlockedNow = catalogue->Segments().GetSegmentsUnlockedOnLevel(level);
      if (!unlockedNow.empty()) {
        bool forced = false;
        // Several kinds can unlock on one level, as with bumps and jumps on level 1, so a match
        // with one of them is enough.
        for (const auto* k : unlockedNow) forced = forced || k->name == plan.kinds[1];
        EXPECT_TRUE(forced) << "level " << level;
      }
    }
  }
  // An unknown feature key logs an error on each read of its unlock level, so an empty log also
  // shows that no kind fell back to a default level.
  EXPECT_TRUE(log.Entries().empty());
}

// Gives each test a private copy of the three catalogue files to damage. The process id in the
// folder name keeps test processes running at the same time apart, and TearDown removes the
// folder.
struct BrokenCatalogue : testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("skateline-catalogue-" + std::to_string(::getpid()));
    // An existing folder is accepted here and existing files are overwritten below, so SetUp can
    // be called again in the middle of a test to restore all three files.
    fs::create_directories(dir);
    for (const char* f : {SegmentCatalogue::FeaturesFile, SegmentCatalogue::KindsFile, SegmentCatalogue::LevelLengthFile}) {
      fs::copy_file(ShippedFolder() / f, dir / f, fs::copy_options::overwrite_existing);
    }
  }
  void TearDown() override { fs::remove_all(dir); }
  // Opening the stream empties the file first, so the text replaces the old content. The temporary
  // stream is closed at the end of the statement, before a following Load reads the file.
  void Write(const char* file, const std::string& text) { std::ofstream(dir / file) << text; }
  // Returns the message of the CatalogueError, or "loaded" when nothing was refused. A bad file
  // that gets accepted therefore shows up as "loaded" in the failure text. Exceptions of other
  // types are not caught and fail the test.
  std::string LoadError() {
    try {
      SegmentCatalogue::Load(dir);
    } catch (const CatalogueError& e) {
      return e.what();
    }
    return "loaded";
  }
};

// One complete kind entry as text, used twice in a list below to produce a duplicate.
const char* const MinimalKind =
    R"({"name": "Straight-Flat-Hazards", "spawnChanceWeight": 1, "segmentRepresentations": [{"template": "t"}]})";

// The control for the tests below: the untouched copy has to load, so their errors come from the
// text they write.
TEST_F(BrokenCatalogue, ShippedCopyLoads) { EXPECT_EQ(LoadError(), "loaded"); }

TEST_F(BrokenCatalogue, BadKindsAreRefusedNamingEntryAndField) {
  // Each entry replaces the whole of kinds.json, while features.json stays as shipped; that is why
  // "Wings" is refused as an unknown feature. The expected text is a part of the message, so most
  // entries give only the words that matter. The last one cuts the JSON off in the middle of the
  // list.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"kinds": [{"name": "Straight-Flat-Hazards", "spawnChanceWeight": "ten", "segmentRepresentations": [{"template": "t"}]}]})",
       "kinds.json: kind \"Straight-Flat-Hazards\": field \"spawnChanceWeight\": expected a whole number of 0 or more, found \"ten\""},
      {R"({"kinds": [{"name": "Straight-Flat-Hazards", "segmentRepresentations": [{"template": "t"}]}]})",
       "field \"spawnChanceWeight\" is missing"},
      {R"({"kinds": [{"name": "Straight-Flat-Hazard", "spawnChanceWeight": 1, "segmentRepresentations": [{"template": "t"}]}]})",
       "field \"name\": expected the name of a segment kind of this game"},
      {std::string(R"({"kinds": [)") + MinimalKind + ", " + MinimalKind + "]}", "the kind is listed twice"},
      {R"({"kinds": [{"name": "Straight-Flat-Hazards", "spawnChanceWeight": 1, "isCornr": true, "segmentRepresentations": [{"template": "t"}]}]})",
       "unknown field \"isCornr\""},
      {R"({"kinds": [{"name": "Straight-Flat-Hazards", "spawnChanceWeight": 1, "requiredUnlocks": ["Wings"], "segmentRepresentations": [{"template": "t"}]}]})",
       "field \"requiredUnlocks\": expected names of features listed in features.json, found \"Wings\""},
      {R"({"kinds": [{"name": "Straight-Flat-Hazards", "spawnChanceWeight": 1, "segmentRepresentations": []}]})",
       "field \"segmentRepresentations\": expected at least one template"},
      {R"({"kinds": [{"name": "Straight-Flat-Hazards", "spawnChanceWeight": 1, "segmentRepresentations": [{"template": "t", "spawnWeight": -1}]}]})",
       "segmentRepresentations[0]: field \"spawnWeight\": expected a number of 0 or more, found -1"},
      {R"({"kinds": [{"name": "Straight-Flat-Hazards", "spawnChanceWeight": 1, "segmentRepresentations": [{"template": "t", "spawnWeight": 0}]}]})",
       "expected a template that is not new with a spawnWeight above 0"},
      {R"({"kinds": [{"name": "Straight-Flat-Hazards", "spawnChanceWeight": 1, "isCorner": true, "segmentRepresentations": [{"template": "t"}]}]})",
       "no kind can be chosen everywhere"},
      {R"({"kinds": [{"name": "Straight-Flat-Hazards", "spawnChanceWeight": 1, "direction": "Up", "segmentRepresentations": [{"template": "t"}]}]})",
       "field \"direction\": expected \"Left\" or \"Right\", found \"Up\""},
      {R"({"kinds": {"name": "x"}})", "field \"kinds\": expected a list"},
      {R"({"kinds": [)", "kinds.json: not valid JSON"},
  };
  for (const auto& [text, message] : cases) {
    Write(SegmentCatalogue::KindsFile, text);
    // The streamed LoadError runs only when the check fails, where it loads the folder a second
    // time to print the full message.
    EXPECT_NE(LoadError().find(message), std::string::npos) << LoadError() << "\n  wanted: " << message;
  }
}

TEST_F(BrokenCatalogue, BadFeaturesAndLengthsAreRefused) {
  struct Case {
    const char* file;
    const char* text;
    const char* message;
  };
  // The lengths 1e6 and 1000000 are the same number but are reported differently, with and without
  // a decimal part, so both spellings are tried. The proportion 1e999 is too large for a double
  // and is refused while the JSON is being parsed, before the field is looked at.
  const Case cases[] = {
      {SegmentCatalogue::FeaturesFile, R"({"features": [{"name": "Rails", "unlockedObjectName": "RAIL"}]})",
       "feature \"Rails\": field \"unlockedObjectName\": expected one of RAILS"},
      {SegmentCatalogue::FeaturesFile,
       R"({"features": [{"name": "A", "unlockedObjectName": "RAILS"}, {"name": "B", "unlockedObjectName": "RAILS"}]})",
       "feature \"B\": feature key RAILS is already given"},
      {SegmentCatalogue::LevelLengthFile, R"({"defaultLevelLengthSettings": {"levelLengthWeightedChance": [{"value": 0, "proportion": 1}]}})",
       "levelLengthWeightedChance[0]: field \"value\": expected a whole number from 1 to 100, found 0"},
      // A runaway length would build a level until memory runs out.
      {SegmentCatalogue::LevelLengthFile, R"({"defaultLevelLengthSettings": {"levelLengthWeightedChance": [{"value": 1e6, "proportion": 1}]}})",
       "field \"value\": expected a whole number from 1 to 100, found 1000000.0"},
      {SegmentCatalogue::LevelLengthFile, R"({"defaultLevelLengthSettings": {"levelLengthWeightedChance": [{"value": 1000000, "proportion": 1}]}})",
       "field \"value\": expected a whole number from 1 to 100, found 1000000"},
      {SegmentCatalogue::LevelLengthFile, R"({"defaultLevelLengthSettings": {"levelLengthWeightedChance": [{"value": 4, "proportion": 1e999}]}})",
       "level-length.json: not valid JSON"},
      {SegmentCatalogue::LevelLengthFile, R"({"defaultLevelLengthSettings": {"levelLengthWeightedChance": [{"value": 4, "proportion": 0}]}})",
       "expected at least one entry with a proportion above 0"},
      {SegmentCatalogue::LevelLengthFile,
       R"({"defaultLevelLengthSettings": {"levelLengthWeightedChance": [{"value": 4, "proportion": 1}]}, "levelLengthOverrides": {"zero": {}}})",
       "levelLengthOverrides: key \"zero\": expected a level number of 1 or more"},
  };
  for (const Case& c : cases) {
    // The cases damage different files. Without this restore, the bad features.json of an early
    // case would still be there when a level-length case is loaded, and the wrong file would be
    // reported.
    SetUp();
    Write(c.file, c.text);
    const std::string error = LoadError();
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error << "\n  wanted: " << c.message;
  }
  // The level-length.json from the last case is still in place, so the missing kinds.json has to
  // be reported ahead of it.
  fs::remove(dir / SegmentCatalogue::KindsFile);
  EXPECT_NE(LoadError().find("kinds.json: cannot be read"), std::string::npos);
}

}  // namespace
