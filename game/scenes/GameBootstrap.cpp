#include "game/scenes/GameBootstrap.h"

#include "engine/audio/AudioManager.h"
#include "engine/flow/FlowGraphLoader.h"
#include "game/core/SharedStateKinds.h"
#include "game/economy/EconomyKinds.h"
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
#include "game/flow/GameSettings.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/TableItemDataFields.h"
#include "game/scenes/SplashScene.h"
#include "game/services/AnalyticsSession.h"
#include "game/services/RemoteConfigSource.h"

namespace Orvn {

LevelParts::LevelParts() = default;
LevelParts::~LevelParts() = default;
LevelParts::LevelParts(LevelParts&&) noexcept = default;
LevelParts& LevelParts::operator=(LevelParts&&) noexcept = default;

namespace {
BootOptions Resolved(BootOptions o) {
  if (o.contentDir.empty()) o.contentDir = engine::AssetRegistry::DefaultContentDir();
  if (o.dataDir.empty()) o.dataDir = engine::DefaultDataDir();
  return o;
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

GameBootstrap::GameBootstrap(BootOptions options)
    : options_(Resolved(std::move(options))),
      lock_(options_.lockDataDir ? std::make_unique<engine::DataFolderLock>(options_.dataDir) : nullptr),
      store_(options_.dataDir) {
  RemoteConfigSource::Install(options_.remoteConfig, options_.contentDir);
  GameSegmentTemplates::RegisterFactory();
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
  CheckShopLooks(tables_, registry_);
  engine::AssetRegistry::SetCurrent(&registry_);
  bridge_ = std::make_unique<FlowAssetBridge>(registry_);
  mainGraph_ = engine::flow::FlowGraphLoader(tasks, bridge_.get()).LoadFile(options_.contentDir / kMainGraphFile);
  mainGraph_->SetSource(kMainGraphFile);
  levelParts_.catalogue = SegmentCatalogue::Load(options_.contentDir / "catalogue");
  levelParts_.templates = std::make_unique<GameSegmentTemplates>(options_.contentDir, registry_);
  levelParts_.levels = std::make_unique<LevelContent>(options_.contentDir / "levels", registry_,
                                                      *levelParts_.catalogue, *levelParts_.templates);
  levelParts_.templates->Bind(*levelParts_.levels);
  heroGraph_ = HeroBuilder::LoadGraph(options_.contentDir, tasks);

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
