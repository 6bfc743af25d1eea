/*
 * Tests a stage component that lists shop items from a table, shows the look of one item at a time
 * and captures pictures of them. The fixture writes a small table and two looks into a temporary
 * folder, loads the looks into a registry and wires the component before its first frame, when it
 * reads its settings. RecordingCapture takes the place of the screen-capture backend and notes the
 * stage at the moment of each shot, so the tests can compare order, timing and labels without real
 * pictures.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/prefs/TempFolder.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/hero/HeroKinds.h"
#include "game/hero/look/RollerSkateIconUpdater.h"

using namespace engine;
using engine::testing_support::TempFolder;
using Orvn::RollerSkateIconUpdater;

namespace {

// Remembers every capture: where it went, when, and what the stage showed then.
struct RecordingCapture : ScreenCaptureBackend {
  // Holds copies, not pointers, because the shown object and the label text change as soon as the
  // next item comes up.
  struct Shot {
    std::string path;
    float time;
    std::string shown, label;
  };
  RollerSkateIconUpdater* updater = nullptr;
  std::vector<Shot> shots;
  std::string refuse;  // a path that cannot be written
  bool Capture(const std::string& path) override {
    // The stage is empty when an item has no look; the shot then records an empty name.
    GameObject* shown = updater->currentSkateInstance.Get();
    shots.push_back({path, Time::time(), shown ? shown->name() : "", updater->skateNameLabel->text});
    // A refused path is still recorded as a shot. The failure reaches the updater through the
    // return value alone.
    return path != refuse;
  }
};

// The skates are mixed with a character and a player record, so listing has to filter by category
// and keep the table's order. Skates_NoLook names a look that kLooks lacks, and the key starting
// with "../" is listed like the others but must not become a picture path.
const char* kTables = R"({"version": 1,
  "schemas": {"ShopItem": {"Category": "int", "RepresentationPrefab": "text"}, "Player": {"EquippedSkates": "text"}},
  "records": [
    {"key": "Skates_A", "schema": "ShopItem", "fields": {"Category": 1, "RepresentationPrefab": "Look_Red"}},
    {"key": "Character_X", "schema": "ShopItem", "fields": {"Category": 0, "RepresentationPrefab": "Look_Red"}},
    {"key": "CurrentPlayer", "schema": "Player", "fields": {}},
    {"key": "Skates_B", "schema": "ShopItem", "fields": {"Category": 1, "RepresentationPrefab": "Look_Blue"}},
    {"key": "Skates_NoLook", "schema": "ShopItem", "fields": {"Category": 1, "RepresentationPrefab": "Look_Gone"}},
    {"key": "../Skates_Escape", "schema": "ShopItem", "fields": {"Category": 1, "RepresentationPrefab": "Look_Red"}},
    {"key": "Skates_C", "schema": "ShopItem", "fields": {"Category": 1, "RepresentationPrefab": "Look_Blue"}}
  ]})";

const char* kLooks = R"({"assets": [
  {"name": "Look_Red", "kind": "SkateLook", "boot": [1, 0, 0], "wheels": [1, 1, 1]},
  {"name": "Look_Blue", "kind": "SkateLook", "boot": [0, 0, 1], "wheels": [1, 1, 1]}]})";

struct RollerSkateIconUpdaterTest : testing::Test {
  void SetUp() override {
    // The table lies outside the content folder, so the registry loads just the looks and the
    // updater reads the table by its own path.
    TempFolder::WriteText(folder / "gde_data.json", kTables);
    std::filesystem::create_directory(folder / "content");
    TempFolder::WriteText(folder / "content/looks.assets.json", kLooks);
    // The kinds have to be registered before Load, which needs them to make sense of the "kind" of
    // each asset.
    Orvn::RegisterHeroKinds(registry);
    registry.Load(folder / "content");
    GameObject& stage = scene.CreateObject("Stage");
    GameObject& label = scene.CreateObject("Name");
    updater = &stage.AddComponent<RollerSkateIconUpdater>();
    updater->gdeFile = folder / "gde_data.json";
    updater->looks = &registry;
    updater->folderPath = "icons";
    updater->skateNameLabel = &label.AddComponent<Label>();
    capture.updater = updater;
    // The backend is a global pointer to a fixture member, so TearDown has to clear it before the
    // fixture is destroyed.
    ScreenCapture::SetBackend(&capture);
    runtime.Step(0.02f);  // its first frame
  }
  void TearDown() override { ScreenCapture::SetBackend(nullptr); }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& s : updater->skates) keys.push_back(s.key());
    return keys;
  }
  // Shown looks are children of the stage, so this count reveals a look that was left behind or
  // shown twice.
  int StageChildren() const { return static_cast<int>(updater->transform().children().size()); }

  TempFolder folder;
  LogCapture log;
  AssetRegistry registry;
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Icons");
  RollerSkateIconUpdater* updater = nullptr;
  RecordingCapture capture;
};

}  // namespace

TEST_F(RollerSkateIconUpdaterTest, ListsTheSkatesInTableOrderAndShowsTheFirst) {
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Skates_A", "Skates_B", "Skates_NoLook", "../Skates_Escape", "Skates_C"}));
  ASSERT_TRUE(updater->currentSkateInstance);
  // The instance carries the "(Clone)" suffix while the label shows the plain name of the look.
  EXPECT_EQ(updater->currentSkateInstance->name(), "Look_Red(Clone)");
  EXPECT_EQ(updater->skateNameLabel->text, "Look_Red");
  EXPECT_EQ(updater->currentSkateIndex, 0);
}

TEST_F(RollerSkateIconUpdaterTest, ShowsTheCharactersWhenAskedFor) {
  updater->category = Orvn::ShopItemCategory::Character;
  updater->Initialize();
  // The frame after Initialize gives the old skate time to leave the stage before the children are
  // counted.
  runtime.Step(0.02f);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Character_X"}));
  EXPECT_EQ(StageChildren(), 1) << "the skate shown first is gone";
}

TEST_F(RollerSkateIconUpdaterTest, NextReplacesTheShownLookAndWrapsAround) {
  updater->Next();
  runtime.Step(0.02f);
  EXPECT_EQ(updater->currentSkateIndex, 1);
  EXPECT_EQ(updater->skateNameLabel->text, "Look_Blue");
  EXPECT_EQ(StageChildren(), 1) << "the look shown before is still there";

  updater->Next();  // no look: the stage is empty and the label names the item
  runtime.Step(0.02f);
  EXPECT_FALSE(updater->currentSkateInstance);
  EXPECT_EQ(StageChildren(), 0);
  EXPECT_EQ(updater->skateNameLabel->text, "Skates_NoLook");

  // From index 2 the three calls go to 3, 4 and back to 0, as the list has five skates.
  updater->Next(), updater->Next(), updater->Next();
  EXPECT_EQ(updater->currentSkateIndex, 0);
  EXPECT_EQ(updater->skateNameLabel->text, "Look_Red");
  // Going back does not wrap: at index 0 Previous stays where it is, unlike Next at the end of the
  // list.
  updater->Previous();
  EXPECT_EQ(updater->currentSkateIndex, 0);
}

TEST_F(RollerSkateIconUpdaterTest, ScreenshotAllCapturesEachSkateUnderItsKeyAfterItSettles) {
  capture.refuse = "icons/Skates_B.png";
  const float start = Time::time();
  updater->ScreenshotAll();
  // The limit of 200 frames is 4 s, well above the roughly 2 s that three pictures take, so a
  // capture that never ends fails the test and does not hang it.
  for (int frame = 0; frame < 200 && updater->IsCapturing(); ++frame) runtime.Step(0.02f);
  ASSERT_FALSE(updater->IsCapturing());

  ASSERT_EQ(capture.shots.size(), 3u);
  // While capturing, the label shows the key of the item, not the name of its look as it does when
  // browsing. Skates_B and Skates_C share a look and can be told apart only by this.
  const std::vector<std::tuple<std::string, std::string, std::string>> expected{
      {"icons/Skates_A.png", "Look_Red(Clone)", "Skates_A"},
      {"icons/Skates_B.png", "Look_Blue(Clone)", "Skates_B"},
      {"icons/Skates_C.png", "Look_Blue(Clone)", "Skates_C"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(capture.shots[i].path, std::get<0>(expected[i]));
    EXPECT_EQ(capture.shots[i].shown, std::get<1>(expected[i]));
    EXPECT_EQ(capture.shots[i].label, std::get<2>(expected[i]));
  }
  // 0.1 s to settle before each capture, 0.5 s after it (each wait ends on the frame that passes it);
  // items without a picture take no time.
  auto within = [](float seconds, float wanted) { return seconds >= wanted - 1e-4f && seconds < wanted + 0.045f; };
  EXPECT_TRUE(within(capture.shots[0].time - start, 0.1f)) << capture.shots[0].time - start;
  // 0.6 s is the 0.5 s after one picture plus the 0.1 s before the next. Each wait may overrun by
  // up to one 0.02 s frame, so two of them need about 0.04 s of slack. The two items without a
  // picture lie between the second and third shot, so the next check covers them.
  EXPECT_TRUE(within(capture.shots[1].time - capture.shots[0].time, 0.6f));
  EXPECT_TRUE(within(capture.shots[2].time - capture.shots[1].time, 0.6f));
  EXPECT_EQ(updater->Written(), (std::vector<std::string>{"icons/Skates_A.png", "icons/Skates_C.png"}));
  // Failures are listed by key and written pictures by path. Skates_B is here because the backend
  // refused it, the other two because no capture was attempted; one failure does not stop the
  // rest.
  EXPECT_EQ(updater->Failed(), (std::vector<std::string>{"Skates_B", "Skates_NoLook", "../Skates_Escape"}));
  EXPECT_EQ(StageChildren(), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Look_Gone"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "icons/Skates_B.png"));
}

TEST_F(RollerSkateIconUpdaterTest, TakeScreenshotWritesOneFixedName) {
  // The shot is taken within the call, with no frame in between, and its name does not depend on
  // the item shown.
  updater->TakeScreenshot();
  ASSERT_EQ(capture.shots.size(), 1u);
  EXPECT_EQ(capture.shots[0].path, "icons/Screenshot.png");
}

// Uses a bare updater with no looks, label or capture backend, so a table that fails to load must
// lead to none of them being needed.
TEST(RollerSkateIconUpdater, TablesThatCannotBeReadLeaveNothingToShow) {
  LogCapture log;
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Icons");
  auto& updater = scene.CreateObject("Stage").AddComponent<RollerSkateIconUpdater>();
  updater.gdeFile = "no-such-gde_data.json";
  runtime.Step(0.02f);
  EXPECT_TRUE(updater.skates.empty());
  EXPECT_FALSE(updater.currentSkateInstance);
  // The list is empty here, and an index cannot be wrapped by a length of zero, so both calls have
  // to stop before they touch an item.
  updater.Next();
  updater.ScreenshotAll();
  runtime.Step(0.02f);
  EXPECT_FALSE(updater.IsCapturing());
  EXPECT_TRUE(updater.Written().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no-such-gde_data.json"));
}
