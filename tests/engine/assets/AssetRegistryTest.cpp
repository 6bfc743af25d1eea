/*
 * Loads small JSON asset files from temporary folders and checks both the objects they produce and
 * the exact messages for broken content. Kinds are registered first, then Load reads the folder,
 * fills the objects through their Read methods, links references by name and enables the assets.
 * Lookups by name, kind and source folder follow. The two data types here are built so that nested
 * fields, optional fields and references can each go wrong.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/prefs/TempFolder.h"

using namespace engine;
using engine::testing_support::TempFolder;

namespace {

// A plain struct nested in an asset. Its fields are read through the same reader, which is why
// errors name them with the outer field in front, as in "motor.speed".
struct Motor {
  float speed = 1;
  int lanes = 0;
  std::vector<Vector3> points;
  void Read(FieldReader& r) {
    r.Required("speed", speed);
    // An optional field that is absent keeps its initializer, while an absent required one fails
    // the load.
    r.Optional("lanes", lanes);
    r.Optional("points", points);
  }
};

// Has no fields of its own; it serves as the target of a reference and as the wrong kind to ask
// for.
class Channel : public DataAsset {};

class HeroSettings : public DataAsset {
 public:
  Motor motor;
  std::string title = "hero";
  // Written in JSON as the other asset's name. A name that is unknown, or that belongs to another
  // kind, fails the load.
  Ref<Channel> onDied;
  bool enabled = false;
  void Read(FieldReader& r) override {
    r.Required("motor", motor);
    r.Optional("title", title);
    r.Optional("onDied", onDied);
  }
  // Leaves a mark that lets a test see that Load enabled the asset.
  void OnEnable() override { enabled = true; }
};

struct AssetRegistryTest : testing::Test {
  TempFolder content;
  AssetRegistry registry;
  // Kinds must be known before Load, since the "kind" text in a file is matched against these
  // names.
  AssetRegistryTest() {
    registry.RegisterKind<Channel>("Channel");
    registry.RegisterKind<HeroSettings>("HeroSettings");
  }
  void Write(const std::string& relative, const std::string& text) {
    // The relative path may contain folders, as in "Settings/hero.assets.json", and these must
    // exist before the file can be written.
    std::filesystem::create_directories((content.Path() / relative).parent_path());
    TempFolder::WriteText(content.Path() / relative, text);
  }
};

}  // namespace

TEST_F(AssetRegistryTest, LoadsAssetsThatNameEachOtherInAnyOrder) {
  Write("Settings/hero.assets.json", R"({"assets": [
      {"name": "Hero", "kind": "HeroSettings", "motor": {"speed": 12.5, "points": [[0, 1, 2]]}, "onDied": "Died"}]})");
  Write("channels.assets.json", R"({"assets": [{"name": "Died", "kind": "Channel"}]})");
  // This text is not valid JSON, so Load would throw if it picked files by ".json" rather than
  // ".assets.json".
  Write("gde_data.json", "not an asset file, not read");

  registry.Load(content.Path());

  auto& hero = registry.Get<HeroSettings>("Hero");
  EXPECT_EQ(hero.motor.speed, 12.5f);
  EXPECT_EQ(hero.motor.points.at(0), Vector3(0, 1, 2));
  // The reference leads to the registry's own object, not to a copy, although the two assets come
  // from different files.
  EXPECT_EQ(hero.onDied.Get(), &registry.Get<Channel>("Died"));
  EXPECT_EQ(hero.sourceFile(), "Settings/hero.assets.json");
  EXPECT_TRUE(hero.enabled);
  // The argument selects by the folder part of the source file, relative to the content root.
  EXPECT_EQ(registry.FindAll<HeroSettings>("Settings/").size(), 1u);
  EXPECT_TRUE(registry.FindAll<HeroSettings>("Other/").empty());
  // A registry loads once; a second call is a usage error and throws even though the content is
  // valid.
  EXPECT_THROW(registry.Load(content.Path()), std::logic_error);
}

TEST_F(AssetRegistryTest, GetNamesTheWrongKindOrTheMissingName) {
  Write("a.assets.json", R"({"assets": [{"name": "Died", "kind": "Channel"}]})");
  registry.Load(content.Path());
  try {
    registry.Get<HeroSettings>("Died");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "a.assets.json: asset \"Died\": expected a HeroSettings to be asked for, but the asset is a Channel");
  }
  EXPECT_THROW(registry.Get<Channel>("Nobody"), ContentError);
  // Find answers a missing name with null where Get throws, so it suits assets that may be absent.
  EXPECT_EQ(registry.Find<Channel>("Nobody"), nullptr);
}

TEST_F(AssetRegistryTest, BrokenContentStopsWithOneMessageNamingFileAssetAndField) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each message is the expected start of the error. The first one stops at the bracket because
  // the parser's own words follow. An asset without a name is located by its index,
  // "assets[0].name", and 2.5 for an integer field is refused instead of being cut to 2.
  const Case cases[] = {
      {R"({"assets": [ {"name": "Hero", )", "x.assets.json: expected valid JSON ("},
      {R"([1, 2])", "x.assets.json: expected an object with an \"assets\" array at the top"},
      {R"({"assets": [{"kind": "Channel"}]})", "x.assets.json: field \"assets[0].name\": expected the asset's name"},
      {R"({"assets": [{"name": "A", "kind": "Chanel"}]})",
       "x.assets.json: asset \"A\", field \"kind\": expected one of the asset kinds (Channel, HeroSettings), found the text \"Chanel\""},
      {R"({"assets": [{"name": "Hero", "kind": "HeroSettings", "motor": {"speed": "fast"}}]})",
       "x.assets.json: asset \"Hero\", field \"motor.speed\": expected a number, found the text \"fast\""},
      {R"({"assets": [{"name": "Hero", "kind": "HeroSettings", "motor": {}}]})",
       "x.assets.json: asset \"Hero\", field \"motor.speed\": expected a value (the field is required)"},
      {R"({"assets": [{"name": "Hero", "kind": "HeroSettings", "motor": {"speed": 1, "sped": 2}}]})",
       "x.assets.json: asset \"Hero\", field \"motor.sped\": expected no such field (unknown field)"},
      {R"({"assets": [{"name": "Hero", "kind": "HeroSettings", "motor": {"speed": 1, "lanes": 2.5}}]})",
       "x.assets.json: asset \"Hero\", field \"motor.lanes\": expected an integer from -2147483648 to 2147483647, found the number 2.5"},
      {R"({"assets": [{"name": "Hero", "kind": "HeroSettings", "motor": {"speed": 1, "points": [[1, 2]]}}]})",
       "x.assets.json: asset \"Hero\", field \"motor.points[0]\": expected an array of 3 numbers, found an array of 2"},
      {R"({"assets": [{"name": "Hero", "kind": "HeroSettings", "motor": {"speed": 1}, "onDied": "Dyed"}]})",
       "x.assets.json: asset \"Hero\", field \"onDied\": expected the name of a Channel asset, but no asset is named \"Dyed\""},
      {R"({"assets": [{"name": "Hero", "kind": "HeroSettings", "motor": {"speed": 1}, "onDied": "Hero"}]})",
       "x.assets.json: asset \"Hero\", field \"onDied\": expected a Channel asset, but \"Hero\" is a HeroSettings"},
      {R"({"assets": [{"name": "A", "kind": "Channel"}, {"name": "A", "kind": "Channel"}]})",
       "x.assets.json: asset \"A\", field \"name\": expected a unique name, but \"A\" is also declared in x.assets.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TempFolder folder;
    TempFolder::WriteText(folder.Path() / "x.assets.json", c.text);
    // A new registry and folder per case keep one failure from affecting the next.
    AssetRegistry fresh;
    fresh.RegisterKind<Channel>("Channel");
    fresh.RegisterKind<HeroSettings>("HeroSettings");
    try {
      fresh.Load(folder.Path());
      // Records the failure and carries on, where FAIL would return and skip the remaining cases.
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
    // Holds even when an earlier asset in the file was good, as with the duplicate name, where the
    // first "A" is valid.
    EXPECT_EQ(fresh.Count(), 0u) << "a failed load keeps nothing";
  }
}

TEST_F(AssetRegistryTest, MissingFolderIsReported) {
  try {
    registry.Load(content.Path() / "nope");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("expected a content folder"), std::string::npos);
  }
}
