#include "game/scenes/GameBootstrap.h"

#include "engine/audio/AudioManager.h"
#ifndef SKATELINE_SHIPPING
#include "engine/debug/DebugConsole.h"
#endif
#include "engine/haptics/Haptics.h"
#include "engine/input/TouchScreen.h"
#include "engine/levelgen/LevelGenerator.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/flow/FlowGraphLoader.h"
#include "game/core/SharedStateKinds.h"
#include "game/core/SoundGroupAsset.h"
#include "game/economy/EconomyKinds.h"
#include "game/economy/rewards/RewardKinds.h"
#include "game/economy/rewards/RewardLedger.h"
#include "game/meta/MetaTasks.h"
#include "game/economy/offer/MultiplyCurrencyTasks.h"
#include "game/services/review/RatePopup.h"
#include "game/services/review/ReviewTasks.h"
#include "game/services/store/StoreKit.h"
#include "game/services/store/StoreTasks.h"
#include "game/shop/unlocks/TestTournamentUnlockedNotification.h"
#include "game/flow/screens/ScreenTasks.h"
#include "game/flow/tasks/GeneralTasks.h"
#include "game/hero/HeroKinds.h"
#include "game/hero/look/RepresentationAsset.h"
#include "game/shop/GDEShopItemData.h"
#include "game/hero/core/HeroBuilder.h"
#include "game/level/LevelContent.h"
#include "game/level/SegmentCatalogue.h"
#include "game/hero/core/HeroCoreTasks.h"
#include "game/level/LevelKinds.h"
#include "game/level/ThemeKinds.h"
#include "game/services/ads/AdTasks.h"
#include "game/scenes/GameSegmentTemplates.h"
#include "game/flow/GameLanguage.h"
#include "game/meta/milestones/MilestoneCell.h"
#include "game/flow/GameSettings.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/PresentationOnly.h"
#include "game/services/AppIconService.h"
#include "game/scenes/TableItemDataFields.h"
#include "game/scenes/SplashScene.h"
#include "game/services/AnalyticsSession.h"
#include "game/services/CrashReporting.h"
#include "game/services/PrivacyConsent.h"
#include "game/services/SocialSdk.h"
#include "game/services/ads/Corvelkit.h"
#include "game/services/analytics/AnalyticsTasks.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/services/analytics/JsonLinesAnalyticsClient.h"
#include "game/services/analytics/ResourceFlowReporter.h"
#include "game/services/PrivacyRegion.h"
#include "game/services/RemoteConfigSource.h"
#include "game/shop/GameDataManager.h"
#include "game/shop/ShopKinds.h"

namespace Orvn {

LevelMakers::LevelMakers() = default;
LevelMakers::~LevelMakers() = default;
LevelMakers::LevelMakers(LevelMakers&&) noexcept = default;
LevelMakers& LevelMakers::operator=(LevelMakers&&) noexcept = default;

namespace {
BootOptions Resolved(BootOptions o) {
  if (o.contentDir.empty()) o.contentDir = engine::AssetRegistry::DefaultContentDir();
  if (o.inMemory) o.dataDir.clear();
  else if (o.dataDir.empty()) o.dataDir = engine::DefaultDataDir();
  return o;
}
engine::PreferenceStore OpenStore(const BootOptions& o) {
  if (o.inMemory) return engine::PreferenceStore(engine::PreferenceStore::InMemory{});
  return engine::PreferenceStore(o.dataDir);
}
engine::flow::TaskRegistry& Tasks() {
  // The default registry lives for the process; the game's tasks join it once.
  static bool registered = false;
  auto& tasks = engine::flow::TaskRegistry::Default();
  if (!registered) {
    GameBootstrap::RegisterFlowTasks(tasks);
    registered = true;
  }
  return tasks;
}
// A saved shop item that the content does not ship (a broken or foreign save) is no shop item:
// it goes, with one line, and the saved file is kept aside first, as for any stored value that
// cannot be used.
void DropUnshippedShopItems(engine::ItemDataTables& tables) {
  for (const std::string& key : tables.KeysOfSchema(GDEShopItemData::kSchema)) {
    if (!tables.IsCreated(key)) continue;
    const std::string kept = tables.KeepCopyAside();
    tables.RemoveCreatedRecord(key);
    engine::Log::Errorf("Item data tables: the saved shop item \"{}\" is not one the game has; it is dropped{}", key,
                        kept.empty() ? "" : "; the file is kept as " + kept);
  }
}

// A shop item whose look names no look asset would show nothing when bought or equipped.
void CheckShopLooks(const engine::ItemDataTables& tables, const engine::AssetRegistry& registry) {
  for (const std::string& key : tables.KeysOfSchema(GDEShopItemData::kSchema)) {
    const std::string look = tables.GetString(key, "RepresentationPrefab");
    if (dynamic_cast<const RepresentationAsset*>(registry.FindAsset(look))) continue;
    throw engine::ContentError::At("gde_data.json", key, "RepresentationPrefab",
                                   fmt::format("the name of a look asset, found \"{}\"", look));
  }
}

}  // namespace

void GameBootstrap::RegisterAssetKinds(engine::AssetRegistry& registry) {
  RegisterSharedStateKinds(registry);
  RegisterEconomyKinds(registry);
  RegisterThemeKinds(registry);
  RegisterLevelKinds(registry);
  RegisterSettingsKinds(registry);
  RegisterHeroKinds(registry);
  RegisterShopKinds(registry);
  RegisterMetaKinds(registry);
}

void GameBootstrap::RegisterFlowTasks(engine::flow::TaskRegistry& tasks) {
  RegisterGeneralTasks(tasks);
  RegisterScreenTasks(tasks);
  RegisterHeroTasks(tasks);
  RegisterHeroCoreTasks(tasks);
  RegisterAdTasks(tasks);
  RegisterAnalyticsTasks(tasks);
  RegisterLevelTasks(tasks);
  RegisterRewardTasks(tasks);
  RegisterMetaTasks(tasks);
  RegisterMultiplyCurrencyTasks(tasks);
  RegisterReviewTasks(tasks);
  RegisterUnlockTasks(tasks);
  RegisterStoreTasks(tasks);
}

GameBootstrap::GameBootstrap(BootOptions options)
    : options_(Resolved(std::move(options))),
      lock_(options_.inMemory ? nullptr : std::make_unique<engine::DataFolderLock>(options_.dataDir)),
      store_(OpenStore(options_)) {
  RemoteConfigSource::Install(options_.remoteConfig, options_.contentDir);
  PrivacyConsent::Instance().SetProtectedRegion(PrivacyRegion::DeviceIsProtected());
  GameSegmentTemplates::RegisterFactory();
  MarkPresentationOnlySystems();
  engine::PreferenceStore::SetCurrent(&store_);
  GameLanguage::Load(options_.contentDir, options_.language);
  engine::ItemDataTables::SetCurrent(&tables_);
  GameDataManager::Initialize(tables_, options_.contentDir / "gde_data.json", options_.dataDir);
  itemFields_ = std::make_unique<TableItemDataFields>(tables_);
  ItemDataFields::SetCurrent(itemFields_.get());
  engine::flow::TaskRegistry& tasks = Tasks();

  RegisterAssetKinds(registry_);
  registry_.Load(options_.contentDir);
  DropUnshippedShopItems(tables_);
  CheckShopLooks(tables_, registry_);
  engine::AssetRegistry::SetCurrent(&registry_);
  ledger_ = std::make_unique<RewardLedger>(store_, tables_, registry_);
  RewardLedger::SetCurrent(ledger_.get());
  bridge_ = std::make_unique<FlowAssetBridge>(registry_);
  mainGraph_ = engine::flow::FlowGraphLoader(tasks, bridge_.get()).LoadFile(options_.contentDir / kMainGraphFile);
  mainGraph_->SetSource(kMainGraphFile);
  levelMakers_.catalogue = SegmentCatalogue::Load(options_.contentDir / "catalogue");
  levelMakers_.templates = std::make_unique<GameSegmentTemplates>(options_.contentDir, registry_);
  levelMakers_.levels = std::make_unique<LevelContent>(options_.contentDir / "levels", registry_,
                                                      *levelMakers_.catalogue, *levelMakers_.templates);
  levelMakers_.templates->Bind(*levelMakers_.levels);
  // An unlock notice shows a feature's preview (checked with every template above) and its
  // name: the name's term must be in every language.
  levelMakers_.catalogue->CheckFeatures(*levelMakers_.templates, engine::Localization::Table());
  // A milestone's card shows its name: a term in every language too.
  MilestoneCell::CheckNames(registry_.FindAll<Milestone>(), engine::Localization::Table());
  heroGraph_ = HeroBuilder::LoadGraph(options_.contentDir, tasks, bridge_.get());

  engine::AudioManager& audio = engine::AudioManager::Instance();
  audio.Attach(runtime_);
  for (const SoundGroupAsset* group : registry_.FindAll<SoundGroupAsset>()) audio.DefineGroup(group->Definition());
  AnalyticsSession::Instance().BeginSession();
  IAnalyticsClient* analytics = options_.analytics;
  // A run kept in memory writes no file, so its events go nowhere unless a client is given.
  if (!analytics && !options_.inMemory) {
    analyticsLog_ = std::make_unique<JsonLinesAnalyticsClient>(options_.dataDir / JsonLinesAnalyticsClient::kFileName);
    analytics = analyticsLog_.get();
  }
  previousAnalytics_ = GameAnalytics::SetClient(analytics);
  resourceReporter_ = std::make_unique<ResourceFlowReporter>();
  // The store keeps its own record of what the player owns, beside the game's data.
  // A run kept in memory keeps the store's ledger in memory too (never a file in the working folder).
  StoreKit::Instance().UseLedger(options_.dataDir.empty() ? std::filesystem::path()
                                                          : options_.dataDir / StoreKit::kLedgerFile);
  // The home-screen icon the player picked lives beside it, as the platform would keep it.
  AppIconService::Instance().UseFile(options_.dataDir.empty() || options_.inMemory
                                         ? std::filesystem::path()
                                         : options_.dataDir / AppIconService::kFile);
  // Rewards claimed before a crash and not yet paid are paid now, before anything shows a
  // balance, and reported like any payment (so the reported sums match the balances).
  if (int paid = ledger_->SettleAll()) engine::Log::Debugf("Paid {} reward(s) claimed before the game last stopped", paid);
  MainScene::Register(*this);
}

GameBootstrap::~GameBootstrap() {
  // The scenes go first, while the services they unhook from still hold them.
  std::vector<engine::Scene*> scenes;
  for (auto& scene : runtime_.scenes()) scenes.push_back(scene.get());
  for (engine::Scene* scene : scenes) runtime_.UnloadScene(*scene);
  ForgetProcessState();
  resourceReporter_.reset();
  GameAnalytics::SetClient(previousAnalytics_);
  if (RewardLedger::Current() == ledger_.get()) RewardLedger::SetCurrent(nullptr);
  engine::AudioManager::Instance().Detach();
  if (engine::AssetRegistry::Current() == &registry_) engine::AssetRegistry::SetCurrent(nullptr);
  ItemDataFields::SetCurrent(nullptr);
  engine::ItemDataTables::SetCurrent(nullptr);
  engine::PreferenceStore::SetCurrent(nullptr);
}

void GameBootstrap::Start() { SplashScene::Build(runtime_); }

void GameBootstrap::DropWithoutSaving() {
  store_.Abandon();
  tables_.Abandon();
  // A killed game reports nothing more either: what its teardown would pay is paid (and
  // reported) by the next start.
  if (analyticsLog_ && GameAnalytics::Client() == analyticsLog_.get()) GameAnalytics::SetClient(nullptr);
}

void GameBootstrap::ForgetProcessState() {
  engine::AudioManager::Instance().Reset();
  engine::Localization::Reset();
  engine::Haptics::Instance().Reset();
  engine::TouchScreen::Current().Reset();
#ifndef SKATELINE_SHIPPING
  engine::DebugConsole::Instance().Reset();
#endif
  engine::LevelGenerator::SetCurrent(nullptr);
  Corvel::Corvelkit::Instance().Reset();
  PrivacyConsent::Instance().Reset();
  AnalyticsSession::Instance().Reset();
  SocialSdk::Instance().Reset();
  CrashReporting::Reset();
  RatePopup::Instance().Reset();
  StoreKit::Instance().Reset();
  AppIconService::Instance().Reset();
}

}  // namespace Orvn
