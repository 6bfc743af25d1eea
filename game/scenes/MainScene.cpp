#include "game/scenes/MainScene.h"

#include "engine/flow/FlowGraphOwner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include <filesystem>
#include <memory>

#include "engine/camerarig/CameraBrain.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/flow/TaskRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "game/core/SharedVariables.h"
#include "game/flow/FbInitializer.h"
#include "game/flow/FrameRate.h"
#include "game/flow/GameController.h"
#include "game/flow/GameTimeTracker.h"
#include "game/flow/GdprProtectedRegionCheck.h"
#include "game/flow/InGameSettings.h"
#include "game/flow/IsAndroidCheck.h"
#include "game/flow/SetTargetFPS.h"
#include "game/flow/UpdateSessionInfo.h"
#include "game/economy/CurrencyAccountView.h"
#include "game/economy/CurrencyAccountViewAdder.h"
#include "game/economy/CurrencyAccountViewCollection.h"
#include "game/economy/DepositCurrency.h"
#include "game/hero/projectiles/ArchingProjectile.h"
#include "game/hero/projectiles/ProjectileAnimationController.h"
#include "game/flow/screens/GraphEventButton.h"
#include "game/flow/screens/LevelProgressHud.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/hero/eol/EolmMultiplier.h"
#include "game/hero/eol/LevelCompletedView.h"
#include "game/hero/core/HeroBuilder.h"
#include "game/level/LevelContent.h"
#include "game/services/ads/AdManager.h"
#include "game/scenes/GameSegmentTemplates.h"
#include "game/scenes/LevelLook.h"
#include "game/scenes/MainLevelPorts.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/SceneLoader.h"

namespace Orvn {

namespace {

using engine::GameObject;
using engine::Scene;

// A counter label that shows an account's balance.
CurrencyAccountView* ShowBalance(engine::Label* label, CurrencyAccount* account) {
  if (!label || !account) return nullptr;
  auto& view = label->gameObject().AddComponent<CurrencyAccountView>();
  view.balanceLabel = label;
  view.CurrencyAccount(account);
  return &view;
}

// Claimed gems fly over every screen (built last, so drawn on top) into the counter they pay.
ProjectileAnimationController& BuildFlights(Scene& scene, GameObject& canvas) {
  GameObject& flights = scene.CreateObject("Flights", &canvas.transform());
  flights.AddComponent<engine::UIRect>().Stretch();
  auto& flier = flights.AddComponent<ProjectileAnimationController>();
  flier.projectilePrefab = {"FlyingIcon", [](GameObject& o) {
                              o.AddComponent<engine::UIRect>().Place({0, 0}, {0, 0}, {84, 84});
                              o.AddComponent<engine::Image>().color = {0.45f, 0.85f, 1.0f, 1.0f};
                              o.AddComponent<ArchingProjectile>();
                            }};
  return flier;
}

// The menu's and HUD's level displays follow the level; on the canvas, which stays awake while
// the panels come and go.
void ShowLevelProgress(GameObject& canvas, const Screens& screens, engine::AssetRegistry& registry) {
  auto& progress = canvas.AddComponent<LevelProgressHud>();
  if (auto* level = registry.Find<IntVariable>("CurrentLevel")) progress.currentLevel = BaseReference<int>(*level);
  progress.menuLevelLabel = screens.menuLevelLabel;
  progress.currentLevelMark = screens.currentLevelMark;
  progress.nextLevelMark = screens.nextLevelMark;
  progress.levelProgress = screens.levelProgress;
  progress.progressCells = screens.progressCells;
}

// The counters show their balances; claiming a level pays the run's gems (multiplied by the
// landing by then) into the gem account: they fly from the panel's count into the panel's gem
// balance, and are paid as they land.
void WireGems(Scene& scene, GameObject& canvas, const Screens& screens, engine::AssetRegistry& registry) {
  auto* gems = registry.Find<CurrencyAccount>("GemsAccount");
  auto* runGems = registry.Find<CurrencyAccount>("SessionGemsAccount");
  ShowBalance(screens.menuGemLabel, gems);
  ShowBalance(screens.hudGemLabel, runGems);
  ShowBalance(screens.completeGemLabel, runGems);
  auto* views = registry.Find<CurrencyAccountViewCollection>("RuntimeCurrencyViews");
  if (CurrencyAccountView* balance = ShowBalance(screens.completeBalanceLabel, gems); balance && views) {
    auto& adder = balance->gameObject().AddComponent<CurrencyAccountViewAdder>();
    adder.runtimeCollection = views;
    adder.currencyAccountView = balance;
  }
  BuildFlights(scene, canvas);
  auto* runBalance = registry.Find<FloatVariable>("SessionGemsBalance");
  if (!screens.levelComplete || !gems || !runBalance) return;
  auto& deposit = screens.levelComplete->gameObject().AddComponent<DepositCurrency>();
  deposit.currency = gems;
  deposit.amount = BaseReference<float>(*runBalance);
  deposit.useAnimation = true;
  deposit.accountViews = views;
  if (screens.completeGemLabel) deposit.animationStart = &screens.completeGemLabel->transform();
  screens.levelComplete->depositCurrency = &deposit;
}

void BuildScreens(Scene& scene, GameObject& root, engine::AssetRegistry& registry) {
  GameObject& canvas = scene.CreateObject("Canvas", &root.transform());
  canvas.AddComponent<engine::UIRect>();
  auto& ui = canvas.AddComponent<engine::UIRoot>();
  Screens screens = ScreenLayouts::Build(ui);
  ShowLevelProgress(canvas, screens, registry);
  WireGems(scene, canvas, screens, registry);
  if (!screens.settings) return;
  auto& switches = screens.settings->gameObject().AddComponent<InGameSettings>();
  switches.soundToggle = engine::Ref<engine::Toggle>(screens.soundToggle);
  switches.hapticToggle = engine::Ref<engine::Toggle>(screens.hapticsToggle);
}

void BuildCamera(Scene& scene, GameObject& root) {
  GameObject& camera = scene.CreateObject("MainCamera", &root.transform());
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<engine::CameraBrain>();
}

void BuildAds(GameObject& game, engine::AssetRegistry& registry) {
  auto& ads = game.AddComponent<AdManager>();
  // The advertising stand-in always has a rewarded video to offer.
  ads.isRewardedAdAvailable = BaseReference<bool>(true);
  ads.adsRemoved = BaseReference<bool>(false);
  if (auto* level = registry.Find<IntVariable>("CurrentLevel")) ads.currentLevel = BaseReference<int>(*level);
}

void BuildGame(Scene& scene, GameObject& root, GameBootstrap& boot) {
  auto& registry = boot.registry();
  BuildCamera(scene, root);

  GameObject& game = scene.CreateObject("GameController", &root.transform());
  auto& controller = game.AddComponent<GameController>();
  auto& time = game.AddComponent<GameTimeTracker>();
  time.totalGamePlayTime = BaseReference<float>(registry.Get<FloatVariable>("TotalGamePlayTime"));
  time.secondsSpentInCurrentLevel = BaseReference<float>(registry.Get<FloatVariable>("SecondsSpentInCurrentLevel"));
  game.AddComponent<UpdateSessionInfo>().outSessionCount = BaseReference<int>(registry.Get<IntVariable>("SessionCount"));
  game.AddComponent<FrameRate>();
  game.AddComponent<SetTargetFPS>();
  game.AddComponent<FbInitializer>();
  game.AddComponent<IsAndroidCheck>();
  game.AddComponent<GdprProtectedRegionCheck>();
  BuildAds(game, registry);

  LevelParts parts = boot.TakeLevelParts();
  std::unique_ptr<SegmentCatalogue>& catalogue = parts.catalogue;
  std::unique_ptr<GameSegmentTemplates>& templates = parts.templates;
  std::unique_ptr<LevelContent>& content = parts.levels;
  GameObject& levels = scene.CreateObject("Levels", &root.transform());
  auto& ports = levels.AddComponent<MainLevelPorts>();
  if (content) {
    content->Build(scene, LevelLoader::RemoteFlags::FromRemoteConfig());
    content->Loader().themeController = &LevelLook::Build(scene, registry);
  }
  LevelContent* built = content.get();
  ports.Own(std::move(catalogue), std::move(templates), std::move(content), registry.Find<IntVariable>("CurrentLevel"));
  controller.levelLoader = engine::Ref<engine::Component>(&ports);
  controller.levelSystem = engine::Ref<engine::Component>(&ports);

  if (built) {
    controller.levelPath = engine::Ref<engine::SplinePath>(&built->LevelPath());
    HeroOptions options;
    options.path = &built->LevelPath();
    options.currencyAccounts = registry.Find<CurrencyAccountCollection>("HeroCurrencyAccounts");
    options.eolmMultiplier = &ports.eolmMultiplier;
    Hero hero = HeroBuilder::Build(scene, options,
                                   boot.TakeHeroGraph());
    controller.playerCharacter = engine::Ref<GameObject>(hero.root);
    if (auto* progress = scene.FindObjectOfType<LevelProgressHud>(true)) progress->heroTracker = hero.tracker;
    if (hero.graph)
      ports.WatchHero(*hero.graph, hero.body, registry.Find<GameEventBase>("OnHeroDied"),
                      registry.Find<GameEventBase>("OnLevelCompleted"));
  }

  std::unique_ptr<engine::flow::FlowGraph> graph = boot.TakeMainGraph();
  if (!graph) return;
  if (auto* randomizer = graph->blackboard().Find<SeedBasedRandomizer*>("levelRandomizer"))
    randomizer->value = built ? &built->Randomizer() : &boot.levelRandomizer();
  auto& owner = game.AddComponent<engine::flow::FlowGraphOwner>(std::move(graph));
  // The level-complete panel's multiplier is the one the hero writes when it comes to rest.
  if (auto* multiplier = scene.FindObjectOfType<EolmMultiplier>(true)) {
    multiplier->currentMultiplier = BaseReference<float>(ports.eolmMultiplier);
    multiplier->sessionGems = registry.Find<CurrencyAccount>("SessionGemsAccount");
  }
  // The player's buttons speak to the main flow.
  const std::pair<const char*, const char*> buttons[] = {{ScreenNames::kPlayButton, "Play"},
                                                         {ScreenNames::kContinueButton, "Continue"}};
  for (const auto& [name, event] : buttons)
    if (GameObject* button = scene.Find(name, true)) {
      auto& sender = button->AddComponent<GraphEventButton>();
      sender.graph = &owner;
      sender.eventName = event;
    }
  ports.Listen(owner);
  ports.SelectCurrentLevel();
}

}  // namespace

void MainScene::Register(GameBootstrap& boot) {
  SceneLoader::Register(kName, [&boot] {
    return std::vector<SceneBuildStep>{
        [&boot](Scene& scene, GameObject& root) { BuildScreens(scene, root, boot.registry()); },
        [&boot](Scene& scene, GameObject& root) { BuildGame(scene, root, boot); },
    };
  });
}

}  // namespace Orvn
