#include "game/scenes/MainScene.h"

#include "engine/flow/FlowGraphOwner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include <filesystem>
#include <memory>

#include "engine/camerarig/CameraBrain.h"
#include "engine/camerarig/VirtualCamera.h"
#include "game/hero/camera/CameraFollowOffsetStates.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/flow/TaskRegistry.h"
#include "engine/render/Camera.h"
#include "game/effects/ImageFilter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIRoot.h"
#include "game/core/SharedVariables.h"
#include "game/debug/DebugTools.h"
#include "game/flow/FbInitializer.h"
#include "game/flow/FrameRate.h"
#include "game/flow/GameController.h"
#include "game/flow/GameSettings.h"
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
#include "game/services/review/ReviewRequester.h"
#include "game/hero/projectiles/ArchingProjectile.h"
#include "game/hero/projectiles/ProjectileAnimationController.h"
#include "game/flow/screens/GraphEventButton.h"
#include "game/flow/screens/KeyboardShortcuts.h"
#include "game/flow/screens/LevelProgressHud.h"
#include "game/flow/screens/DailyRewardScreen.h"
#include "game/flow/screens/JigsawScreen.h"
#include "game/flow/screens/PrizeRooms.h"
#include "game/flow/screens/EndlessHud.h"
#include "game/flow/screens/MilestoneStrip.h"
#include "game/flow/screens/TournamentScreen.h"
#include "game/meta/milestones/MilestoneMarkers.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/economy/rewards/DailyRewards.h"
#include "game/meta/DelayCall.h"
#include "game/meta/DelayShowController.h"
#include "game/flow/screens/ShopScreen.h"
#include "game/hero/eol/EolmMultiplier.h"
#include "game/hero/eol/LevelCompletedView.h"
#include "game/hero/core/CharacterCore.h"
#include "game/hero/camera/HeroCameraFramings.h"
#include "game/hero/core/HeroBuilder.h"
#include "game/hero/core/RunDistanceCounter.h"
#include "game/level/LevelContent.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/AdWarningNotification.h"
#include "game/core/GameEventListener.h"
#include "game/core/FloatObserver.h"
#include "game/core/ValueEvents.h"
#include "game/flow/GetSplineProjectorClampedPercent.h"
#include "engine/audio/AudioManager.h"
#include "engine/haptics/Haptics.h"
#include "game/services/analytics/GAAnalyticsListener.h"
#include "game/scenes/FinishCamera.h"
#include "game/scenes/GameSegmentTemplates.h"
#include "game/flow/screens/DragHint.h"
#include "game/scenes/LevelLook.h"
#include "game/scenes/LevelEndWiring.h"
#include "game/scenes/MainLevelPorts.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/SceneLoader.h"
#include "game/shop/GDEShopItemVariable.h"
#include "game/shop/GameDataManager.h"
#include "game/shop/ShopInventory.h"

namespace Orvn {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr const char* kTargetBaseSpeed = "TargetBaseSpeed";
constexpr const char* kIsProtectedRegion = "IsProtectedRegion";
constexpr const char* kHeroCameraState = "HeroCameraState";

// A counter label that shows an account's balance.
CurrencyAccountView* ShowBalance(engine::Label* label, CurrencyAccount* account) {
  if (!label || !account) return nullptr;
  auto& view = label->gameObject().AddComponent<CurrencyAccountView>();
  view.balanceLabel = label;
  // Flying icons land on the counter's icon, not over its number.
  if (engine::Transform* parent = label->transform().parent())
    if (engine::Transform* icon = parent->Find("Icon")) view.iconTransform = icon;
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
  progress.failedLevelLabel = screens.failedLevelLabel;
  progress.levelMarks = screens.completeLevelMarks;
  progress.currentLevelMark = screens.currentLevelMark;
  progress.nextLevelMark = screens.nextLevelMark;
  progress.levelProgress = screens.levelProgress;
  progress.progressCells = screens.progressCells;
}

// The counters show their balances; claiming a level pays the run's gems (multiplied by the
// landing by then) into the gem account: they fly from the panel's count into the panel's gem
// balance, both counting them as they land, and are paid when the last has landed.
void WireGems(Scene& scene, GameObject& canvas, const Screens& screens, engine::AssetRegistry& registry) {
  auto* gems = registry.Find<CurrencyAccount>("GemsAccount");
  auto* runGems = registry.Find<CurrencyAccount>("SessionGemsAccount");
  ShowBalance(screens.menuGemLabel, gems);
  ShowBalance(screens.hudGemLabel, runGems);
  // Keys count where they are kept: a key picked up in a run shows at once, on the HUD and the menu.
  auto* keys = registry.Find<CurrencyAccount>("KeysAccount");
  ShowBalance(screens.menuKeyLabel, keys);
  ShowBalance(screens.hudKeyLabel, keys);
  CurrencyAccountView* panelCount = ShowBalance(screens.completeGemLabel, runGems);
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
  deposit.flowItemType = "LevelComplete";
  deposit.flowItemId = "RunGems";
  if (screens.completeGemLabel) deposit.animationStart = &screens.completeGemLabel->transform();
  // The panel's count goes down as its gems land on the balance above, which goes up alike.
  deposit.source = panelCount;
  screens.levelComplete->depositCurrency = &deposit;
}

// The daily reward panel lists the day's prizes and pays them through the reward ledger,
// marking the day in the same write; its gem balance takes the flying gems.
void WireDailyReward(const DailyRewardScreen& daily, engine::AssetRegistry& registry) {
  auto* rewards = registry.Find<DailyRewards>("DailyRewards");
  if (!rewards || !daily.granter) return;
  daily.rewards->collection = rewards->rewards;
  daily.granter->dailyRewards = rewards;
  daily.granter->currencyAccounts = registry.Find<CurrencyAccountCollection>("RewardCurrencyAccounts");
  auto* views = registry.Find<CurrencyAccountViewCollection>("RuntimeCurrencyViews");
  daily.granter->currencyAccountViewCollection = views;
  if (CurrencyAccountView* balance = ShowBalance(daily.gemLabel, registry.Find<CurrencyAccount>("GemsAccount"));
      balance && views) {
    auto& adder = balance->gameObject().AddComponent<CurrencyAccountViewAdder>();
    adder.runtimeCollection = views;
    adder.currencyAccountView = balance;
  }
}

// The tournament panel reads the day's tournament and the player's best; the menu's button
// to it opens from the unlock level on.
void WireTournament(engine::UIRoot& ui, engine::AssetRegistry& registry) {
  TournamentScreen screen = TournamentScreen::Build(ui);
  screen.board->tournament = registry.Find<Tournament>("DailyTournament");
  screen.board->player = registry.Find<PlayerVariable>("CurrentTournamentPlayer");
  screen.board->accounts = registry.Find<CurrencyAccountCollection>("RewardCurrencyAccounts");
  if (Tournament* t = screen.board->tournament.Get()) {
    screen.view->players = t->PlayerCollection;
    screen.view->tiers = t->AvailableTiers;
  }
  screen.board->Refresh();  // a tournament that ended while the game was closed pays now
  // The level and the unlock level are shared variables: every write to either checks again.
  if (CheckInt* gate = TournamentScreen::BuildMenuButton(ui)) {
    gate->valueA = BaseReference<int>(1);
    gate->valueB = BaseReference<int>(1);
    if (auto* level = registry.Find<IntVariable>("CurrentLevel")) gate->valueA = BaseReference<int>(*level);
    if (auto* unlock = registry.Find<IntVariable>("TournamentUnlockLevel")) gate->valueB = BaseReference<int>(*unlock);
    gate->SetEnabled(true);
  }
}

void BuildScreens(Scene& scene, GameObject& root, engine::AssetRegistry& registry) {
  GameObject& canvas = scene.CreateObject("Canvas", &root.transform());
  canvas.AddComponent<engine::UIRect>();
  auto& ui = canvas.AddComponent<engine::UIRoot>();
  Screens screens = ScreenLayouts::Build(ui);
  ShopScreen::Build(ui, registry);
  // The pause screen's happenings are channels the analytics listener hears.
  if (screens.pause) {
    for (auto [list, name] : {std::pair{&screens.pause->onPaused, "OnPauseButtonClicked"},
                              std::pair{&screens.pause->onResumed, "OnResumeButtonClicked"}})
      if (auto* channel = registry.Find<GameEventBase>(name)) list->Add([channel] { channel->Raise(); });
  }
  WireDailyReward(DailyRewardScreen::Build(ui), registry);
  if (DailyRewardCountdown* countdown = DailyRewardScreen::BuildMenuCountdown(ui))
    countdown->dailyRewards = registry.Find<DailyRewards>("DailyRewards");
  PrizeRooms::Build(ui, registry);
  JigsawScreen::Build(ui, registry.Find<VDEvent>(JigsawScreen::kEventAsset), registry);
  JigsawScreen::BuildMenuBadge(ui, registry);
  WireTournament(ui, registry);
  ShowLevelProgress(canvas, screens, registry);
  WireGems(scene, canvas, screens, registry);
  if (screens.reviveOfferView)
    if (auto* seconds = registry.Find<FloatVariable>("ReviveOfferSeconds"))
      screens.reviveOfferView->offerSeconds = BaseReference<float>(*seconds);
  canvas.AddComponent<KeyboardShortcuts>().pause = screens.pause;
  if (!screens.settings) return;
  // On the canvas, awake from the start: on the hidden settings panel the stored switches
  // would only apply once the player opened it, and a game started with sound off played sound.
  auto& switches = canvas.AddComponent<InGameSettings>();
  switches.soundToggle = engine::Ref<engine::Toggle>(screens.soundToggle);
  switches.hapticToggle = engine::Ref<engine::Toggle>(screens.hapticsToggle);
}

// The world's level slots as the level-complete screen's marks read them.
class SlotsOf final : public ILevelSlots {
 public:
  explicit SlotsOf(LevelSettingsCollection& slots) : slots_(&slots) {}
  int32_t SlotCount() const override { return static_cast<int32_t>(slots_->Count()); }
  LevelSlot Slot(int32_t index) const override {
    const LevelSettings* level = (*slots_)[static_cast<size_t>(index)].Get();
    return {.index = index, .spawnKey = level && level->SpawnKey()};
  }

 private:
  LevelSettingsCollection* slots_;
};

// One mark per level of a world on the level-complete screen.
void FillLevelMarks(Scene& scene, LevelContent& content) {
  auto* row = scene.FindObjectOfType<EndOfLevelSegmentedLevelView>(true);
  if (!row) return;
  row->data = std::make_shared<SlotsOf>(content.Slots());
  const engine::Prefab mark = ScreenLayouts::LevelMark();
  for (int32_t i = 0; i < row->data->SlotCount(); ++i) {
    GameObject& o = scene.Instantiate(mark, &row->transform());
    row->elements.emplace_back(o.GetComponent<SegmentedLevelViewElement>());
  }
}

// An endless run's HUD shows the milestone strip and the distance instead of the level marks,
// and the run's path gets an arch at each milestone.
void WireEndless(Scene& scene, GameObject& levels, engine::AssetRegistry& registry, LevelContent& content,
                 engine::SplineTracker* heroTracker) {
  auto* milestones = registry.Find<MilestoneCollection>("TournamentMilestones");
  auto* next = registry.Find<MilestoneVariable>("NextMilestone");
  auto* travelled = registry.Find<IntVariable>(LevelContent::HeroDistanceAsset);
  engine::UIRoot* ui = scene.FindObjectOfType<engine::UIRoot>(true);
  engine::UIElement* hud = ui ? ui->FindElement(ScreenNames::kLevelHud, ScreenNames::kCategory) : nullptr;
  if (hud) {
    MilestoneStrip strip = MilestoneStrip::Build(hud->gameObject());
    strip.view->model = milestones;
    strip.view->nextMilestone = next;
    strip.root->SetActive(false);
    auto& endless = hud->gameObject().AddComponent<EndlessHud>();
    endless.loader = &content.Loader();
    for (const char* part : {"LevelProgress", "ProgressCells"})
      for (engine::Transform* child : hud->transform().children())
        if (child->gameObject().name() == part) endless.levelParts.emplace_back(&child->gameObject());
    endless.endlessParts.emplace_back(strip.root);
    endless.milestones = strip.view;
    endless.distanceLabel = strip.distance;
    if (travelled) endless.distance = BaseReference<int>(*travelled);
    engine::Ref<EndlessHud> shown(&endless);
    hud->onShowStart.Add([shown] {
      if (EndlessHud* h = shown.Get()) h->Show();
    });
  }
  auto& markers = levels.AddComponent<MilestoneMarkers>();
  markers.loader = &content.Loader();
  markers.milestones = milestones;
  markers.heroTracker = heroTracker;
  markers.markerPrefab = MilestoneMarkers::DefaultMarker();
  if (travelled) markers.currentDistance = BaseReference<int>(*travelled);
}

void BuildCamera(Scene& scene, GameObject& root) {
  GameObject& camera = scene.CreateObject("MainCamera", &root.transform());
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<engine::CameraBrain>();
  // The world greys while the hero lies dead: the revive offer and the lost level show over it.
  auto& grey = camera.AddComponent<ImageFilter>();
  grey.Shader = ImageFilter::kShaderName;
  grey.Saturation = -0.85f;
  grey.Brightness = -0.15f;
  grey.Contrast = -0.1f;
  grey.SetEnabled(false);
  auto* ui = scene.FindObjectOfType<engine::UIRoot>(true);
  if (!ui) return;
  engine::Ref<ImageFilter> filter(&grey);
  engine::Ref<engine::UIElement> revive(ui->FindElement(ScreenNames::kReviveOffer));
  engine::Ref<engine::UIElement> failed(ui->FindElement(ScreenNames::kLevelFailed));
  // One panel may hide while the other shows: the filter stays on while either is up.
  auto follow = [filter, revive, failed] {
    if (ImageFilter* f = filter.Get())
      f->SetEnabled((revive && revive->IsVisible()) || (failed && failed->IsVisible()));
  };
  for (engine::UIElement* panel : {revive.Get(), failed.Get()})
    if (panel) {
      panel->onShowStart.Add(follow);
      panel->onHideStart.Add(follow);
    }
}

void BuildAds(GameObject& game, engine::AssetRegistry& registry) {
  auto& ads = game.AddComponent<AdManager>();
  // The advertising stand-in always has a rewarded video to offer.
  ads.isRewardedAdAvailable = BaseReference<bool>(true);
  // Owning no-ads is the stored flag the no-ads product's ownership writes.
  if (auto* removed = registry.Find<BoolVariable>("AdsRemoved")) ads.adsRemoved = BaseReference<bool>(*removed);
  else ads.adsRemoved = BaseReference<bool>(false);
  ads.warningNotificationPrefab = AdWarningNotification();
  ads.warningStringKey = "AD_NOT_WATCHED";
  if (auto* level = registry.Find<IntVariable>("CurrentLevel")) ads.currentLevel = BaseReference<int>(*level);
  // Each completed level counts towards the interstitial's level delay.
  if (auto* completed = registry.Find<GameEventBase>("OnLevelCompleted")) {
    auto& counter = game.AddComponent<GameEventListener>();
    counter.SetEnabled(false);  // it registers when enabled, once it knows its channel
    counter._event = engine::Ref<GameEventBase>(completed);
    engine::Ref<AdManager> manager(&ads);
    counter._response.Add([manager] {
      if (AdManager* m = manager.Get()) m->LevelCompletesSinceLastAdWatch += 1;
    });
    counter.SetEnabled(true);
  }
}

// Gameplay happenings as analytics events: segments passed, deaths and revives.
void BuildAnalytics(GameObject& game, engine::AssetRegistry& registry, CharacterCore* hero) {
  auto& listener = game.AddComponent<GAAnalyticsListener>();
  listener.SetEnabled(false);  // it subscribes when enabled, once it knows the hero
  if (auto* level = registry.Find<IntVariable>("CurrentLevel")) listener.currentLevel = BaseReference<int>(*level);
  listener.pauseMenuISPlacement = BaseReference<std::string>(std::string("PauseMenuHome"));
  listener.hero = engine::Ref<CharacterCore>(hero);
  listener.pauseButtonClicked = engine::Ref<GameEventBase>(registry.Find<GameEventBase>("OnPauseButtonClicked"));
  listener.resumeButtonClicked = engine::Ref<GameEventBase>(registry.Find<GameEventBase>("OnResumeButtonClicked"));
  listener.SetEnabled(true);
}

// The shop pays with the ads and shows the hero on its stage: a camera in front of the hero,
// framed per category (state 1 characters, 2 skates), live while the shop is open.
void WireShop(Scene& scene, GameObject& root, ShopController& shop, GameObject* hero, LevelContent* levels) {
  shop.adManager = scene.FindObjectOfType<AdManager>(true);
  // The shop opens on the kind of page the current level names.
  if (levels)
    shop.relatedShopCategory = [levels]() -> const RarityAsset* {
      LevelSettings* level = levels->System().CurrentLevelSettings();
      return level ? level->RelatedShopCategory() : nullptr;
    };
  if (!hero) return;
  GameObject& stage = scene.CreateObject("ShopCamera", &root.transform());
  auto& camera = stage.AddComponent<engine::VirtualCamera>();
  camera.priority = 50;
  camera.follow = &hero->transform();
  camera.lookAt = &hero->transform();
  camera.fieldOfView = 40.0f;
  auto& states = stage.AddComponent<CameraFollowOffsetStates>();
  states.states = {{{0.0f, 3.0f, 20.0f}}, {{1.5f, 3.0f, 20.0f}}, {{1.4f, 1.4f, 12.5f}}};
  camera.followOffset = states.states[1].followOffset;
  camera.trackedObjectOffset = {0.0f, -2.4f, 0.0f};  // the hero stands above the shop's panel
  shop.shopCamera = &states;
  stage.SetActive(false);
}

// The hero's share of the level in a shared value; past the content's mark the final stretch
// is announced on its channel, and the run cheers.
void WatchLevelProgress(Scene& scene, const Hero& hero, engine::AssetRegistry& registry) {
  auto* progress = registry.Find<FloatVariable>("HeroLevelProgress");
  auto* mark = registry.Find<FloatVariable>("FinalStretchStart");
  auto* channel = registry.Find<GameEventBase>("OnFinalStretch");
  if (!progress || !mark || !channel || !hero.tracker) return;
  GameObject& o = scene.CreateObject("LevelProgressWatch", &hero.root->transform());
  o.SetActive(false);  // wakes once every field is set
  auto& copy = o.AddComponent<GetSplineProjectorClampedPercent>();
  copy.splineProjector = hero.tracker;
  copy.outClampedPercent = BaseReference<float>(*progress);
  auto& stretch = o.AddComponent<ValueEvents>();
  stretch.valueEvent.Min = mark->Value();
  stretch.valueEvent.Max = 1.0f;
  stretch.valueEvent.OnValueEnter.Add([channel] { channel->Raise(); });
  auto& observer = o.AddComponent<FloatObserver>();
  observer.value = BaseReference<float>(*progress);
  engine::Ref<ValueEvents> events(&stretch);
  observer.onValueChanged.Add([events](const float& v) {
    if (ValueEvents* e = events.Get()) e->Value(v);
  });
  auto& cheer = o.AddComponent<GameEventListener>();
  cheer._event = engine::Ref<GameEventBase>(channel);
  cheer._response.Add([] {
    engine::AudioManager::Instance().Play("Cheer", 1.0f);
    engine::Haptics::Instance().Play(engine::HapticTypes::Success);
  });
  o.SetActive(true);
}

// The menu wears the level's theme: a wash of the building tint low on the screen and of
// the sky high up, clear in the middle where the title and buttons sit.
void TintMenuWithTheme(Scene& scene, LevelLook& look) {
  auto* ui = scene.FindObjectOfType<engine::UIRoot>(true);
  engine::UIElement* menu = ui ? ui->FindElement(ScreenNames::kMainMenu) : nullptr;
  if (!menu) return;
  GameObject& wash = scene.CreateObject("ThemeWash", &menu->transform());
  wash.AddComponent<engine::UIRect>().Stretch();
  wash.transform().SetAsFirstSibling();  // under everything the menu shows
  auto& gradient = wash.AddComponent<engine::UIGradient>();
  gradient.gradient.SetKeys({{engine::Colors::white, 0.0f}, {engine::Colors::white, 1.0f}},
                            {{0.45f, 0.0f}, {0.0f, 0.3f}, {0.0f, 0.7f}, {0.5f, 1.0f}});
  auto& view = wash.AddComponent<ThemeView>();
  view.uiGradient = &gradient.gradient;
  look.view = &view;
  look.ShowCurrentTheme(false);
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
  // The kit's region answer decides whether the consent screens show at start-up.
  auto& region = game.AddComponent<GdprProtectedRegionCheck>();
  if (auto* isProtected = registry.Find<BoolVariable>(kIsProtectedRegion)) {
    region.isProtectedRegion.Add([isProtected] { isProtected->Value(true); });
    region.isNotProtectedRegion.Add([isProtected] { isProtected->Value(false); });
  }
  game.AddComponent<GameDataManager>();  // the item data tables are saved on every focus change
  game.AddComponent<DelayShowController>();
  BuildAds(game, registry);
  game.AddComponent<ReviewRequester>();
  LevelEndWiring::WireStore(scene, game, registry);

  LevelMakers parts = boot.TakeLevelMakers();
  std::unique_ptr<SegmentCatalogue>& catalogue = parts.catalogue;
  std::unique_ptr<GameSegmentTemplates>& templates = parts.templates;
  std::unique_ptr<LevelContent>& content = parts.levels;
  GameObject& levels = scene.CreateObject("Levels", &root.transform());
  auto& ports = levels.AddComponent<MainLevelPorts>();
  if (content) {
    content->Build(scene, LevelLoader::RemoteFlags::FromRemoteConfig());
    LevelLook& look = LevelLook::Build(scene, registry);
    content->Loader().themeController = &look;
    TintMenuWithTheme(scene, look);
    FillLevelMarks(scene, *content);
  }
  if (catalogue) LevelEndWiring::WireUnlocks(scene, *catalogue, registry);
  LevelContent* built = content.get();
  ports.Own(std::move(catalogue), std::move(templates), std::move(content), registry.Find<IntVariable>("CurrentLevel"));
  controller.levelLoader = engine::Ref<engine::Component>(&ports);
  controller.levelSystem = engine::Ref<engine::Component>(&ports);

  engine::VirtualCamera* finishCamera = nullptr;
  if (built) {
    controller.levelPath = engine::Ref<engine::SplinePath>(&built->LevelPath());
    HeroOptions options;
    options.path = &built->LevelPath();
    options.currencyAccounts = registry.Find<CurrencyAccountCollection>("HeroCurrencyAccounts");
    options.eolmMultiplier = &ports.eolmMultiplier;
    // The hero wears what the shop has equipped, and changes when it changes.
    options.selectedCharacter = registry.Find<GDEShopItemVariable>(ShopInventory::kEquippedCharacter);
    options.selectedSkates = registry.Find<GDEShopItemVariable>(ShopInventory::kEquippedSkates);
    // The level's speed step drives the hero's base speed; the settings asset tunes the rest.
    options.targetBaseSpeed = registry.Find<FloatVariable>(kTargetBaseSpeed);
    if (const GameSettings* settings = GameSettings::Instance()) {
      options.motorSettings = &settings->Hero().CharacterMotor();
      options.coreSettings = &settings->Hero().CharacterCore();
    }
    options.cameraFramings = registry.Find<HeroCameraFramings>(HeroCameraFramings::kAssetName);
    options.cameraState = registry.Find<IntVariable>(kHeroCameraState);
    Hero hero = HeroBuilder::Build(scene, options,
                                   boot.TakeHeroGraph());
    controller.playerCharacter = engine::Ref<GameObject>(hero.root);
    if (auto* hint = scene.FindObjectOfType<DragHint>(true)) hint->controller = hero.controller;
    // The scenery scrolls around the hero, so it lines the road however far the level runs.
    if (auto* look = scene.FindObjectOfType<LevelLook>(true); look && look->background)
      look->background->SetAnchor(&hero.root->transform());
    if (options.cameraFramings)
      finishCamera = &FinishCamera::Build(scene, root, hero.root->transform(), options.cameraFramings->finish, registry);
    WatchLevelProgress(scene, hero, registry);
    BuildAnalytics(game, registry, hero.core);
    if (auto* shop = scene.FindObjectOfType<ShopController>(true)) WireShop(scene, root, *shop, hero.root, built);
    // The pause screen holds this hero: its motor and skates controller stop while paused.
    if (auto* pause = scene.FindObjectOfType<ShowPauseMenu>(true)) pause->hero = engine::Ref<engine::Component>(hero.core);
    if (auto* progress = scene.FindObjectOfType<LevelProgressHud>(true)) progress->heroTracker = hero.tracker;
    WireEndless(scene, levels, registry, *built, hero.tracker);
    // The run's distance along its segments: an endless run's score, the milestones' measure.
    if (auto* travelled = registry.Find<IntVariable>(LevelContent::HeroDistanceAsset)) {
      auto& counter = hero.root->AddComponent<RunDistanceCounter>();
      counter.core = hero.core;
      counter.outDistance = BaseReference<int>(*travelled);
    }
    if (hero.graph)
      ports.WatchHero(*hero.graph, hero.body, registry.Find<GameEventBase>("OnLevelCompleted"));
  }

#ifndef SKATELINE_SHIPPING
  DebugTools::Build(scene, root, registry);
#endif
  std::unique_ptr<engine::flow::FlowGraph> graph = boot.TakeMainGraph();
  if (!graph) return;
  if (auto* randomizer = graph->blackboard().Find<SeedBasedRandomizer*>("levelRandomizer"))
    randomizer->value = built ? &built->Randomizer() : &boot.levelRandomizer();
  // The main graph films the level's end with it.
  if (auto* camera = graph->blackboard().Find<engine::VirtualCamera*>("finishCamera")) camera->value = finishCamera;
  auto& owner = game.AddComponent<engine::flow::FlowGraphOwner>(std::move(graph));
  // The level-complete panel's multiplier is the one the hero writes when it comes to rest.
  if (auto* multiplier = scene.FindObjectOfType<EolmMultiplier>(true)) {
    multiplier->currentMultiplier = BaseReference<float>(ports.eolmMultiplier);
    multiplier->sessionGems = registry.Find<CurrencyAccount>("SessionGemsAccount");
  }
  // The player's buttons speak to the main flow.
  const std::pair<const char*, const char*> buttons[] = {
      {ScreenNames::kPlayButton, "Play"},           {ScreenNames::kContinueButton, "Continue"},
      {ScreenNames::kReviveWatchButton, "Revive.Watch"}, {ScreenNames::kReviveDeclineButton, "Revive.Decline"},
      {ScreenNames::kRetryButton, "Retry"},         {ScreenNames::kHomeButton, "Home"},
      {ShopScreenNames::kShopButton, "Shop.Open"},  {ShopScreenNames::kClose, "Shop.Close"},
      {JigsawScreen::kContinueButton, "Jigsaw.Closed"},
      {TournamentScreen::kPlayButton, "Tournament.Play"}, {TournamentScreen::kCloseButton, "Tournament.Closed"}};
  for (const auto& [name, event] : buttons)
    if (GameObject* button = scene.Find(name, true)) {
      auto& sender = button->AddComponent<GraphEventButton>();
      sender.graph = &owner;
      sender.eventName = event;
    }
  // Restart and Home on the pause screen leave the run through the same flow.
  if (auto* pause = scene.FindObjectOfType<ShowPauseMenu>(true)) {
    engine::Ref<engine::flow::FlowGraphOwner> flow(&owner);
    pause->onLeave = [flow](const std::string& event) {
      if (engine::flow::FlowGraphOwner* o = flow.Get()) o->SendEvent(event);
    };
  }
  // A claimed daily reward, paid in full and shown a moment, lets the menu go on.
  GameObject* timer = scene.Find(DailyRewardScreen::kCloseTimer, true);
  if (auto* closing = timer ? timer->GetComponent<DelayCall>() : nullptr) {
    engine::Ref<engine::flow::FlowGraphOwner> flow(&owner);
    closing->onExecute.Add(*closing, [flow] {
      if (engine::flow::FlowGraphOwner* o = flow.Get()) o->SendEvent("DailyReward.Claimed");
    });
  }
  LevelEndWiring::WireMultiplyOffer(scene, game, owner, registry);
  // The jigsaw panel, shown a moment after its reveal, lets the menu go on by itself too.
  GameObject* jigsawTimer = scene.Find(JigsawScreen::kCloseTimer, true);
  if (auto* closing = jigsawTimer ? jigsawTimer->GetComponent<DelayCall>() : nullptr) {
    engine::Ref<engine::flow::FlowGraphOwner> flow(&owner);
    closing->onExecute.Add(*closing, [flow] {
      if (engine::flow::FlowGraphOwner* o = flow.Get()) o->SendEvent("Jigsaw.Closed");
    });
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
