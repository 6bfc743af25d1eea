/*
 * Runs the settings, game controller, splash screen, flow tasks and service start-up inside a real
 * runtime, stepping frames by hand and reading the results from toggles, panels, logs and task
 * states. Small fixtures supply a preference store in a temporary folder, a wired settings screen
 * and a scene whose flow graphs are built from JSON text. Several of the services used are
 * process-wide singletons or statics, so tests reset those they change; otherwise a mute or an
 * answered consent would leak into the next test.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/flow/FlowGraphLoader.h"
#include "engine/flow/StateMachine.h"
#include "engine/haptics/Haptics.h"
#include "engine/levelgen/LevelGenerator.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempFolder.h"
#include "engine/runtime/Runtime.h"
#include "engine/spline/SplineTracker.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/GameController.h"
#include "game/flow/InGameSettings.h"
#include "game/flow/tasks/GeneralTasks.h"
#include "game/scenes/SceneLoader.h"
#include "game/scenes/SplashScreenController.h"
#include "game/services/CrashReporting.h"
#include "game/services/PrivacyConsent.h"
#include "tests/engine/levelgen/KitFixtures.h"

using namespace engine;
using namespace engine::flow;
using Orvn::InGameSettings;

namespace {

// Makes a store on a temporary folder the current one for the length of a test. The folder is
// declared before the store, so it is destroyed after it, and the destructor clears the current
// pointer while the store still exists.
struct StoreOnDisk {
  testing_support::TempFolder folder;
  std::unique_ptr<PreferenceStore> store;
  StoreOnDisk() { Open(); }
  ~StoreOnDisk() { PreferenceStore::SetCurrent(nullptr); }
  // Acts as a restart when called again: the old store is detached and destroyed before a new one
  // opens the same folder, so whatever is read afterwards has come from disk and not from the old
  // object's memory.
  void Open() {
    PreferenceStore::SetCurrent(nullptr);
    store.reset();
    store = std::make_unique<PreferenceStore>(folder.Path());
    PreferenceStore::SetCurrent(store.get());
  }
};

// Members are initialised in declaration order, and settings comes last because Make needs the
// scene, both toggles and the counter ready. Were shownOff declared after settings, its
// initialiser would wipe the count gathered while Make ran.
struct SettingsScreen {
  Scene& scene;
  Toggle& sound;
  Toggle& haptic;
  int shownOff = 0;
  InGameSettings& settings;
  explicit SettingsScreen(Runtime& runtime)
      : scene(runtime.CreateScene("Settings")),
        sound(scene.CreateObject("Sound").AddComponent<Toggle>()),
        haptic(scene.CreateObject("Haptic").AddComponent<Toggle>()),
        settings(Make(scene, sound, haptic, shownOff)) {}
  static InGameSettings& Make(Scene& scene, Toggle& sound, Toggle& haptic, int& shownOff) {
    // Attached before the settings object is activated, so that a state shown during activation is
    // counted too.
    sound.onShowOff.Add([&shownOff] { ++shownOff; });
    GameObject& o = scene.CreateObject("Settings");
    // Kept inactive while the component is added and its toggles are assigned; activating it
    // afterwards means the component is enabled with both references in place.
    o.SetActive(false);
    auto& s = o.AddComponent<InGameSettings>();
    s.soundToggle = Ref<Toggle>(&sound);
    s.hapticToggle = Ref<Toggle>(&haptic);
    o.SetActive(true);
    return s;
  }
};

}  // namespace

TEST(InGameSettings, SoundOffMutesAtOnceAndSurvivesARestart) {
  StoreOnDisk disk;
  AudioManager::Instance().Reset();
  {
    // The inner block ends the first run: its runtime and screen are gone before the store is
    // reopened.
    Runtime runtime;
    SettingsScreen screen(runtime);
    EXPECT_TRUE(screen.settings.SoundEnabled());  // nothing stored yet
    EXPECT_TRUE(screen.sound.isOn());
    LogCapture log;
    screen.sound.Click();
    EXPECT_TRUE(AudioManager::Instance().IsMuted());
    EXPECT_TRUE(log.Contains("Set sound enabledFalse"));
  }
  disk.Open();
  // The mute flag lives in a singleton that outlasts the first runtime. Without this reset the
  // final mute check would pass even if the stored value were ignored.
  AudioManager::Instance().Reset();
  Runtime runtime;
  SettingsScreen screen(runtime);
  EXPECT_FALSE(screen.settings.SoundEnabled());
  EXPECT_FALSE(screen.sound.isOn());
  EXPECT_EQ(screen.shownOff, 1) << "the toggle shows the stored state once when enabled";
  EXPECT_TRUE(AudioManager::Instance().IsMuted()) << "the stored switch rules from the start";
  AudioManager::Instance().Reset();
}

TEST(InGameSettings, HapticsOnPlaysOneSelectionAndIsStored) {
  StoreOnDisk disk;
  Haptics::Instance().Reset();
  Runtime runtime;
  SettingsScreen screen(runtime);
  // Switched off first so that switching on is a real change. The selection count is read after
  // both calls, so a total of 1 also shows that switching off played none.
  screen.settings.SetHapticEnabled(false);
  EXPECT_FALSE(Haptics::Instance().HapticsActive());
  screen.settings.SetHapticEnabled(true);
  EXPECT_EQ(Haptics::Instance().Count(HapticTypes::Selection), 1);
  // The fallback of -1 tells a missing key apart from a stored 0 or 1.
  EXPECT_EQ(disk.store->GetInt(InGameSettings::kHapticKey, -1), 1);
  Haptics::Instance().Reset();
}

TEST(GameController, ResetPreferencesRemovesEveryStoredValue) {
  StoreOnDisk disk;
  Runtime runtime;
  SettingsScreen screen(runtime);
  screen.settings.SetSoundEnabled(false);
  // A key the settings screen doesn't own, to show that the reset reaches beyond the settings.
  disk.store->SetInt("level", 12);
  auto& controller = screen.scene.CreateObject("Game").AddComponent<Orvn::GameController>();
  EXPECT_FALSE(controller.IsDevelopmentBuild());
  EXPECT_EQ(Orvn::GameController::Instance(), &controller);
  controller.ResetPreferences();
  // Reopened before counting, so the check covers what is left on disk.
  disk.Open();
  EXPECT_EQ(disk.store->Count(), 0u);
  AudioManager::Instance().Reset();
}

TEST(GameController, LevelProgressFollowsTheHeroAndCannotBeSet) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  auto& controller = scene.CreateObject("Game").AddComponent<Orvn::GameController>();
  EXPECT_EQ(controller.LevelProgress(), 0.0f);  // no hero
  GameObject& hero = scene.CreateObject("Hero");
  controller.playerCharacter = Ref<GameObject>(&hero);
  auto& tracker = hero.AddComponent<SplineTracker>();
  EXPECT_EQ(controller.LevelProgress(), 0.0f);  // a tracker without a path
  // The path is 10 long, so a hero at z 2.5 has covered 2.5 / 10 = 0.25 of it. The step that
  // follows lets the tracker run a frame at the new position before progress is read.
  auto& path = scene.CreateObject("Path").AddComponent<SplinePath>(
      std::vector<SplinePoint>{{{0, 0, 0}}, {{0, 0, 10}}});
  tracker.SetPath(&path);
  hero.transform().SetPosition({0, 0, 2.5f});
  runtime.Step(0.02f);
  EXPECT_NEAR(controller.LevelProgress(), 0.25f, 1e-3f);
  // The overload taking a value is called with 0.9, yet the reading stays at 0.25 because progress
  // comes from the hero's tracker.
  controller.LevelProgress(0.9f);
  EXPECT_NEAR(controller.LevelProgress(), 0.25f, 1e-3f);
}

TEST(SplashScreenController, BarWaitsForTheMainSceneThenFollowsTheFirstLevel) {
  Runtime runtime;
  kit::Templates templates;
  // Registers a scene of four build steps: three empty ones that only take up loading time, and a
  // last one that creates the level generator, makes it current and starts it.
  Orvn::SceneLoader::Register("TestMain", [&templates] {
    std::vector<Orvn::SceneBuildStep> steps;
    for (int i = 0; i < 3; ++i) steps.push_back([](Scene&, GameObject&) {});
    steps.push_back([&templates](Scene& scene, GameObject& root) {
      LevelGenerator& g = kit::RandomLevel(scene, templates, 6);
      g.transform().SetParent(&root.transform());
      // One segment a frame spreads generation over several frames, which gives the bar values
      // between 0.5 and 1 to pass through.
      g.segmentsPerFrame = 1;
      LevelGenerator::SetCurrent(&g);
      g.StartGeneration();
    });
    return steps;
  });
  Scene& splash = runtime.CreateScene(Orvn::SplashScreenController::kSplashSceneName);
  auto& bar = splash.CreateObject("Bar").AddComponent<ProgressBar>();
  auto& controller = splash.CreateObject("Splash").AddComponent<Orvn::SplashScreenController>();
  controller.mainSceneName = "TestMain";
  controller.progressBarPro = Ref<ProgressBar>(&bar);

  LogCapture log;
  std::vector<float> bars;  // every value the bar was set to
  // Records the target, not the previous value, and skips a repeat of the last entry, so the list
  // holds changes in order.
  bar.onValueChanged.Add([&](float, float target) {
    if (bars.empty() || bars.back() != target) bars.push_back(target);
  });
  int loadingFrames = 0;
  // The limit of 40 frames makes a splash scene that fails to unload end in failed checks instead
  // of an endless loop.
  for (int frame = 0; frame < 40 && runtime.FindScene(Orvn::SplashScreenController::kSplashSceneName); ++frame) {
    runtime.Step(0.02f);
    // The bar belongs to the splash scene, so the scene is looked up again after the step and the
    // bar is read only if it still exists. The comparison adds 1 for a frame at 0.2 and 0
    // otherwise.
    if (runtime.FindScene(Orvn::SplashScreenController::kSplashSceneName)) loadingFrames += bar.Value() == 0.2f;
  }
  runtime.Step(0.02f);
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars.front(), 0.2f);
  // Four build steps and one activation make the five frames.
  EXPECT_EQ(loadingFrames, 5) << "the bar stands still while the scene loads its four steps and activates";
  // Ordering is checked from the first 0.5 onwards, the part of the bar that follows the
  // generation.
  auto half = std::find(bars.begin(), bars.end(), 0.5f);
  ASSERT_NE(half, bars.end());
  EXPECT_TRUE(std::is_sorted(half, bars.end()));
  EXPECT_GT(std::count_if(half, bars.end(), [](float b) { return b > 0.5f && b < 1.0f; }), 0)
      << "the bar climbs with the generation";
  EXPECT_EQ(bars.back(), 1.0f);
  EXPECT_EQ(runtime.FindScene(Orvn::SplashScreenController::kSplashSceneName), nullptr);
  for (const char* line : {"First Scene Loaded", "Unloading SplashScreen", "Unloaded SplashScreen"})
    EXPECT_TRUE(log.Contains(line)) << line;
  // The current generator is static, while the generator itself belongs to a scene of this test's
  // runtime.
  LevelGenerator::SetCurrent(nullptr);
}

namespace {

// A level slot and a loader that answer as the level classes do.
struct Slot : Orvn::ILevelSettings {
  Orvn::ScreenReference menu{0, "Menus", 0, "MainMenu"}, hud{0, "Game", 0, "Hud"}, done{0, "Game", 0, "Done"};
  const Orvn::ScreenReference& MainMenu() const override { return menu; }
  const Orvn::ScreenReference& Hud() const override { return hud; }
  const Orvn::ScreenReference& LevelCompleteUi() const override { return done; }
  int LevelTypeIndex() const override { return 1; }
};
// Keeps the completion callback instead of calling it, so a test decides when a load finishes. A
// second request replaces the callback of the first, while asked retains both indices.
struct FakeLoader : Component, Orvn::ILevelLoader {
  std::vector<int> asked;
  std::function<void()> pending;
  void LoadLevel(Orvn::ILevelSettings&, int index, std::function<void()> callback) override {
    asked.push_back(index);
    pending = std::move(callback);
  }
  int CurrentLevelType() const override { return 1; }
  LevelGenerator* ActiveGenerator() const override { return nullptr; }
};

// The members are declared below the constructor but are initialised before its body runs, so the
// body can already use registry and scene. Panels start inactive, leaving each test to show what
// it needs.
struct FlowScene : testing::Test {
  FlowScene() {
    Orvn::RegisterGeneralTasks(registry);
    GameObject& ui = scene.CreateObject("UI");
    root = &ui.AddComponent<UIRoot>();
    for (auto [name, category] : {std::pair{"MainMenu", "Menus"}, {"Hud", "Game"}, {"Shop", "Menus"}}) {
      GameObject& p = scene.CreateObject(name, &ui.transform());
      p.AddComponent<UIElement>().category = category;
      p.SetActive(false);
    }
    agent = &scene.CreateObject("Game");
    loader = &agent->AddComponent<FakeLoader>();
  }
  // Wraps the JSON of one task as the enter action of a single state. The level variable is
  // declared without a value in the text, so it is pointed at slot, and the agent is set, before
  // Start runs the enter tasks. The caller owns the graph; ignoring the result destroys it at the
  // end of that statement, which suits tasks that finish at once.
  std::unique_ptr<FlowGraph> Run(const std::string& enter) {
    auto g = FlowGraphLoader(registry).LoadText(
        R"({"type": "fsm", "variables": {"level": {"type": "LevelSettings"}}, "states": [{"name": "S", "enter": [)" +
            enter + "]}]}",
        "flow.json");
    g->blackboard().Find<Orvn::ILevelSettings*>("level")->value = &slot;
    g->SetAgent(agent);
    g->Start();
    return g;
  }
  TaskRegistry registry;
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  UIRoot* root;
  GameObject* agent;
  FakeLoader* loader;
  Slot slot;
};

}  // namespace

TEST_F(FlowScene, ShowMainMenuHidesEveryOtherPanelShowLevelHudLeavesThem) {
  root->ShowElement("Shop", "Menus", {.immediate = true});
  root->ShowElement("Hud", "Game", {.immediate = true});
  Run(R"({"task": "Orvn.ShowMainMenu", "params": {"Level": {"var": "level"}, "Immediate": true}})");
  EXPECT_TRUE(root->IsVisible("MainMenu", "Menus"));
  // The menu is visible straight away, but the other panels are checked only after 20 frames, 0.4
  // s, which gives their hiding time to finish.
  runtime.Run(20, 0.02f);
  EXPECT_FALSE(root->IsVisible("Hud", "Game"));
  EXPECT_FALSE(root->IsVisible("Shop", "Menus"));
  EXPECT_EQ(root->HistoryDepth(), 1u) << "Immediate records the menu in the history";

  Run(R"({"task": "Orvn.ShowLevelHud", "params": {"Level": {"var": "level"}, "Immediate": true}})");
  EXPECT_TRUE(root->IsVisible("Hud", "Game"));
  EXPECT_TRUE(root->IsVisible("MainMenu", "Menus"));
  Run(R"({"task": "Orvn.HideMainMenu", "params": {"Level": {"var": "level"}, "Immediate": true}})");
  EXPECT_FALSE(root->IsVisible("MainMenu", "Menus"));
}

TEST_F(FlowScene, GenerateNewLevelCountsFromOneAndEndsWhenTheLevelIsLoaded) {
  // The graph counts levels from one and the loader from zero: LevelIndex 1 asks for 0, and 7
  // below asks for 6.
  auto g = Run(R"({"task": "Brackle.GenerateNewLevel", "params": {"LevelSettings": {"var": "level"}, "LevelIndex": 1}})");
  auto& task = *static_cast<StateMachine&>(*g).states()[0]->enter[0];
  EXPECT_EQ(loader->asked, std::vector<int>{0});
  EXPECT_TRUE(task.IsRunning());
  // Calling the stored callback ends the task directly, with no frame in between.
  loader->pending();
  EXPECT_EQ(task.Status(), TaskStatus::Success);

  auto stopped = Run(R"({"task": "Brackle.GenerateNewLevel", "params": {"LevelSettings": {"var": "level"}, "LevelIndex": 7}})");
  EXPECT_EQ(loader->asked.back(), 6);
  // The loader still holds the callback after the graph and its task are destroyed, so the
  // callback has to cope with both being gone.
  stopped.reset();
  loader->pending();  // a late answer for a graph that is gone ends nothing
}

TEST(ServiceStartup, CrashReportingAnswersOnTheNextFrameAndOnlyLogs) {
  TaskRegistry registry;
  Orvn::RegisterGeneralTasks(registry);
  for (auto [status, line] : {std::pair{Orvn::DependencyStatus::Available, "Firebase Initialized"},
                              {Orvn::DependencyStatus::UnavailableMissing,
                               "Could not resolve all Firebase dependencies: UnavailableMissing"}}) {
    Orvn::CrashReporting::Reset();
    // Chosen before the graph starts, so that the task finds this outcome; the loop covers one
    // available and one missing dependency.
    Orvn::CrashReporting::StatusForRun() = status;
    Runtime runtime;
    runtime.Step(0.02f);
    LogCapture log;
    auto g = FlowGraphLoader(registry).LoadText(
        R"({"type": "fsm", "states": [{"name": "S", "enter": [{"task": "InitializeCrashlytics"}]}]})", "flow.json");
    g->Start();
    // The task succeeds during Start, before the outcome is known, so a missing dependency doesn't
    // hold up the flow. The log line is absent until the next step, and the default instance is
    // taken only when the status is Available.
    EXPECT_EQ(static_cast<StateMachine&>(*g).states()[0]->enter[0]->Status(), TaskStatus::Success);
    EXPECT_FALSE(log.Contains(line));
    runtime.Step(0.02f);
    EXPECT_TRUE(log.Contains(line));
    EXPECT_EQ(Orvn::CrashReporting::DefaultInstanceTaken(), status == Orvn::DependencyStatus::Available);
  }
  Orvn::CrashReporting::Reset();
}

TEST(ServiceStartup, PrivacyConsentEndsWhenItsScreensAreDismissedAndIsNotAskedAgain) {
  StoreOnDisk disk;
  TaskRegistry registry;
  Orvn::RegisterGeneralTasks(registry);
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  auto& root = scene.CreateObject("UI").AddComponent<UIRoot>();
  const char* graph = R"({"type": "fsm", "states": [{"name": "S", "enter": [{"task": "ShowCorvelPrivacySettings"}]}]})";
  auto g = FlowGraphLoader(registry).LoadText(graph, "flow.json");
  g->Start();
  auto& task = *static_cast<StateMachine&>(*g).states()[0]->enter[0];
  runtime.Run(20, 0.02f);
  // Twenty frames without an answer leave the task waiting; the press on Accept then completes it
  // without a further step.
  EXPECT_TRUE(task.IsRunning());
  EXPECT_TRUE(root.IsVisible(Orvn::PrivacyConsent::kPanelName, Orvn::PrivacyConsent::kCategory));
  EXPECT_TRUE(root.Press("PrivacyConsent/Box/Accept"));
  EXPECT_EQ(task.Status(), TaskStatus::Success);

  // A fresh graph on the same text succeeds within Start, with no press, because consent has
  // already been answered.
  auto again = FlowGraphLoader(registry).LoadText(graph, "flow.json");
  again->Start();
  EXPECT_EQ(static_cast<StateMachine&>(*again).states()[0]->enter[0]->Status(), TaskStatus::Success);
  Orvn::PrivacyConsent::Instance().Reset();
}
