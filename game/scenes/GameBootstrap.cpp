#include "game/scenes/GameBootstrap.h"

#include "engine/audio/AudioManager.h"
#include "engine/flow/FlowGraphLoader.h"
#include "game/core/SharedStateKinds.h"
#include "game/economy/EconomyKinds.h"
#include "game/flow/screens/ScreenTasks.h"
#include "game/flow/tasks/GeneralTasks.h"
#include "game/hero/HeroKinds.h"
#include "game/hero/core/HeroCoreTasks.h"
#include "game/level/LevelKinds.h"
#include "game/level/ThemeKinds.h"
#include "game/services/ads/AdTasks.h"
#include "game/scenes/GameSegmentTemplates.h"
#include "game/flow/GameSettings.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/PresentationOnly.h"
#include "game/scenes/TableItemDataFields.h"
#include "game/scenes/SplashScene.h"
#include "game/services/AnalyticsSession.h"
#include "game/services/RemoteConfigSource.h"

namespace Orvn {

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
    RegisterGeneralTasks(tasks);
    RegisterScreenTasks(tasks);
    RegisterHeroTasks(tasks);
    RegisterHeroCoreTasks(tasks);
    RegisterAdTasks(tasks);
    RegisterLevelTasks(tasks);
    registered = true;
  }
  return tasks;
}
}  // namespace

GameBootstrap::GameBootstrap(BootOptions options) : options_(Resolved(std::move(options))), store_(OpenStore(options_)) {
  RemoteConfigSource::Install(options_.remoteConfig, options_.contentDir);
  GameSegmentTemplates::RegisterFactory();
  MarkPresentationOnlySystems();
  engine::PreferenceStore::SetCurrent(&store_);
  tables_.Init(options_.contentDir / "gde_data.json", options_.dataDir);
  engine::ItemDataTables::SetCurrent(&tables_);
  itemFields_ = std::make_unique<TableItemDataFields>(tables_);
  ItemDataFields::SetCurrent(itemFields_.get());
  engine::flow::TaskRegistry& tasks = Tasks();

  RegisterSharedStateKinds(registry_);
  RegisterEconomyKinds(registry_);
  RegisterThemeKinds(registry_);
  RegisterLevelKinds(registry_);
  RegisterSettingsKinds(registry_);
  RegisterHeroKinds(registry_);
  registry_.Load(options_.contentDir);
  engine::AssetRegistry::SetCurrent(&registry_);
  bridge_ = std::make_unique<FlowAssetBridge>(registry_);
  mainGraph_ = engine::flow::FlowGraphLoader(tasks, bridge_.get()).LoadFile(options_.contentDir / kMainGraphFile);
  mainGraph_->SetSource(kMainGraphFile);

  engine::AudioManager& audio = engine::AudioManager::Instance();
  audio.Attach(runtime_);
  // The two loops the skates keep playing; every other sound is a one-shot by its name.
  for (const char* loop : {"SkatingLoop", "SkateScrape"})
    if (!audio.HasGroup(loop)) audio.DefineGroup({.name = loop, .volume = 1.0f, .loop = true});
  AnalyticsSession::Instance().BeginSession();
  MainScene::Register(*this);
}

GameBootstrap::~GameBootstrap() {
  engine::AudioManager::Instance().Detach();
  if (engine::AssetRegistry::Current() == &registry_) engine::AssetRegistry::SetCurrent(nullptr);
  ItemDataFields::SetCurrent(nullptr);
  engine::ItemDataTables::SetCurrent(nullptr);
  engine::PreferenceStore::SetCurrent(nullptr);
}

void GameBootstrap::Start() { SplashScene::Build(runtime_); }

}  // namespace Orvn
