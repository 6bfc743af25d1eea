/*
 * Builds and dresses one level at a time in a routine that pauses at two waits. LoadLevel makes
 * the checks and starts LoadLevelIE, which clears the generator in use, waits, starts the new one
 * and waits again. Only then does it touch path, pickups, key, theme and water, because these work
 * on finished segments. The loading_ flag covers the whole stretch. Between loads the loader stays
 * hooked to the active generator, to refresh an endless path, and to the event flag, to swap gems
 * and hearts in the level as it stands.
 */
#include "game/level/LevelLoader.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalRandomSource.h"
#include "game/level/SplineMerge.h"
#include "game/services/DVR.h"

namespace {

// A pickup counts as going when it or any ancestor is being destroyed, so the walk climbs from the
// object itself to the root.
bool DestroyingInHierarchy(const engine::GameObject& object) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject().IsDestroying()) return true;
  return false;
}

// Index in the high 32 bits, generation in the low ones: index 2 with generation 5 gives
// 0x200000005. Two objects share a key only if both parts match.
uint64_t KeyOf(const engine::Object& o) { return (uint64_t{o.Id().index} << 32) | o.Id().generation; }

// Orders by a fresh global random value each and keeps the first `count`.
std::vector<engine::Ref<Collectable>> RandomPick(std::vector<engine::Ref<Collectable>> items, size_t count) {
  std::vector<std::pair<float, engine::Ref<Collectable>>> keyed;
  keyed.reserve(items.size());
  // One draw is taken per item, not per pick: ten gems cost ten draws of the global source even
  // when four are kept.
  for (auto& c : items) keyed.emplace_back(GlobalRandomSource::Value(), c);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<engine::Ref<Collectable>> out;
  for (size_t i = 0; i < keyed.size() && i < count; ++i) out.push_back(keyed[i].second);
  return out;
}

}  // namespace

LevelLoader::RemoteFlags LevelLoader::RemoteFlags::FromRemoteConfig() {
  const DVR& v = DVR::Values();
  // The values go to the fields by position, so their order must follow the declaration of
  // RemoteFlags.
  return {v.GP_PROGRESSION_SMOOTH_ENABLED, v.EOLM_NEW_AND_DEFAULT_LEVEL_LENGTH, v.EOLM_NEW_AND_SHORTER_LEVEL_LENGTH,
          v.EOLM_NEW_AND_ONLY_GEMS_RUSH_LEVELS};
}

const LevelLoader::RemoteFlags& LevelLoader::Flags() const {
  // Read on first use unless the constructor was given flags, then kept, so a later change of the
  // remote values does not reach this loader.
  if (!flags_) flags_ = RemoteFlags::FromRemoteConfig();
  return *flags_;
}

void LevelLoader::Awake() { RunProgressionCallbacks(); }

// Runs at Awake and again in each LoadLevel that is not refused for overlapping. Exactly one of
// the two callback sets is considered, and an empty one is skipped.
void LevelLoader::RunProgressionCallbacks() {
  if (Flags().smoothProgression) {
    if (smoothProgressionEnabled) smoothProgressionEnabled.Invoke();
  } else if (smoothProgressionDisabled) {
    smoothProgressionDisabled.Invoke();
  }
}

void LevelLoader::OnEnable() {
  vdListener_ = Orvn::Callback<>(this, &LevelLoader::VdEventStatusChanged);
  vdEventIsActive.AddListener(vdListener_);
  vdListening_ = true;
  // Hooks the active generator again after a disable, which had dropped it.
  ListenTo(activeGenerator.Get());
}

void LevelLoader::OnDisable() {
  if (vdListening_) vdEventIsActive.RemoveListener(vdListener_);
  vdListening_ = false;
  ListenTo(nullptr);
  loading_ = false;  // a stopped load can be started again
}

// Keeps the loader hooked to at most one generator. Moving to another removes both hooks from the
// old one first, and passing the same one again returns early, so no hook is added twice. Null
// only unhooks.
void LevelLoader::ListenTo(engine::LevelGenerator* generator) {
  if (engine::LevelGenerator* old = listened_.Get(); old && old != generator) {
    old->onBeforeSpawnCheck.Remove(spawnCheckListener_);
    old->onLevelEntered.Remove(levelEnteredListener_);
  } else if (old == generator && generator) {
    return;
  }
  listened_ = generator;
  if (!generator) return;
  spawnCheckListener_ = generator->onBeforeSpawnCheck.Add([this] { OnBeforeSpawnCheck(); });
  levelEnteredListener_ = generator->onLevelEntered.Add([this](engine::KitLevel&, int index) { OnLevelEntered(index); });
}

void LevelLoader::OnBeforeSpawnCheck() {
  // For the other level types a spawn check does not rejoin the path.
  if (currentLevelType_ != ::LevelType::Endless) return;
  // This counts spawn checks. With a refresh rate of 10, the first nine only add to the count and
  // the tenth rejoins the path and starts over.
  if (++segmentsSinceLastPathUpdate >= endlessModePathRefreshRate) {
    UpdateLevelPath();
    // The path runs downhill for ever: the water follows the live stretch down.
    UpdateWaterLevel();
    segmentsSinceLastPathUpdate = 0;
  }
}

void LevelLoader::OnLevelEntered(int index) { currentLevelGenLevel.Value(index); }

float LevelLoader::LevelGenProgress() const {
  const engine::LevelGenerator* g = activeGenerator.Get();
  return g ? g->generationProgress() : 0.0f;
}

void LevelLoader::LoadLevel(LevelSettings* levelSettings, int32_t levelIndex, std::function<void()> callback) {
  if (loading_) {
    LogWarning(fmt::format("a level is loading already; the load of level index {} is refused", levelIndex));
    return;
  }
  // Taken before the test override below: with testLevel set, CurrentLevelIndex() still gives the
  // index the caller asked for, while the level is built from testLevelIndex.
  currentLevelIndex_ = levelIndex;
  RunProgressionCallbacks();
  heroDistanceTravelled.Value(0);
  if (UnlockableSegmentAssetCollection* spawned = runtimeSpawnedSegmentsCollection.Get()) spawned->Clear();
  if (testLevel) {
    levelSettings = testLevelSettings.Get();
    levelIndex = testLevelIndex;
  }
  // Checked after the override, so a test level without settings ends here too. The callback is
  // not run in that case.
  if (!levelSettings) {
    LogError(fmt::format("no level settings to load level index {}", levelIndex));
    return;
  }
  // Set before the routine starts, so that a second call made during its waits is refused. The end
  // of LoadLevelIE or OnDisable clears it.
  loading_ = true;
  StartRoutine(LoadLevelIE(levelSettings, levelIndex, std::move(callback)));
}

// The parameters are taken by value because the routine goes on after LoadLevel has returned: a
// reference to a caller's argument could dangle after the first wait.
engine::Routine LevelLoader::LoadLevelIE(engine::Ref<LevelSettings> settingsRef, int32_t levelIndex,
                                         std::function<void()> callback) {
  LevelSettings& settings = *settingsRef;
  // Must be set before ApplyTheme, since ThemeIndexHandler reads the settings back through this
  // variable.
  loadedLevelSettings.Value(settingsRef);
  loadedLevelGemRewardAmount.Value(settings.endOfLevelRewardAmount);
  currentLevelType_ = settings.levelType;

  engine::LevelGenerator* previous = activeGenerator.Get();
  // Indices count from 0 but the settings are asked by level number from 1: index 4 is level 5.
  const bool tutorial = settings.IsTutorialLevel(levelIndex + 1);
  engine::LevelGenerator* generator = settings.LevelGeneratorFor(levelIndex + 1);
  activeGenerator = generator;
  engine::LevelGenerator::SetCurrent(generator);
  // Hooked before generation starts, so that checks and level entries raised during it are heard.
  ListenTo(generator);

  if (previous) {
    previous->Clear();
    engine::Ref<engine::LevelGenerator> prev(previous);
    // The old generator may be the very one about to start, so its clearing has to finish first.
    // The lambda holds a reference rather than the raw pointer: a generator destroyed meanwhile
    // ends the wait.
    co_await engine::WaitUntil([prev] { return !prev || prev->segments().empty() || prev->enteredSegmentIndex() == -1; });
  }

  if (generator) {
    // Endless levels start at the first kit level whatever their slot; the others start at the kit
    // level of their index.
    generator->startLevel = settings.levelType == ::LevelType::Endless ? 0 : levelIndex;
    PrepareSequences(*generator, settings, tutorial);
    generator->StartGeneration();
    engine::Ref<engine::LevelGenerator> g(generator);
    co_await engine::WaitUntil([g] { return !g || g->isReady(); });
  } else {
    // The load carries on from here, so loading_ is still released and the callback still runs.
    LogError(fmt::format("level settings \"{}\" name no generator that exists: the level has no segments",
                         settings.name()));
  }

  // Has to come after the segments exist and before UpdateWaterLevel, which takes its height from
  // this path.
  UpdateLevelPath();
  segmentsSinceLastPathUpdate = 0;

  // Gathered before the swap, so the list also counts the gems about to become hearts. In a Gem
  // Rush level with 30 gems and 4 of them turned, the total below is 26.
  GemInstances = CollectablesOf(gemCollectable.currency.Get());
  int32_t replaced = 0;
  if (vdEventIsActive.Value()) replaced = TurnGemsIntoHearts();
  if (settings.levelType == ::LevelType::GemRush)
    totalGemsInLevel.Value(static_cast<float>(static_cast<int32_t>(GemInstances.size()) - replaced));

  if (settings.SpawnKey()) {
    // Asked for again through the reference, since the raw pointer dates from before the last
    // wait.
    if (engine::LevelGenerator* g = activeGenerator.Get())
      PlaceKey(*g);
    else
      LogError("a key was asked for, but the level has no generator to place it in");
  }

  ApplyTheme(settings);
  UpdateWaterLevel();

  // Cleared before the listeners and the callback run, so that either of them can start the next
  // load.
  loading_ = false;
  onLevelLoaded.Invoke(*this);
  if (callback) callback();
}

bool LevelLoader::UsesShortSequence(const RemoteFlags& flags, const LevelSettings& settings) {
  // With eolmOnlyGemRush on, only Gem Rush levels pass; with it off, every type does.
  const bool typeAllowed = settings.levelType == ::LevelType::GemRush || !flags.eolmOnlyGemRush;
  const bool hasShort = settings.shortLevelSequence || !settings.shortLevelSequenceName.empty();
  return flags.eolmShorterLength && hasShort && typeAllowed;
}

void LevelLoader::PrepareSequences(engine::LevelGenerator& generator, const LevelSettings& settings, bool tutorial) {
  // Always start from the authored sequences, so earlier replacements do not stick.
  auto [it, fresh] = authored_.try_emplace(KeyOf(generator), generator.levels);
  // The copy is made only at the first load of this generator. Later loads find that copy and put
  // it back before any replacement.
  if (!fresh) generator.levels = it->second;

  const bool typeAllowed = settings.levelType == ::LevelType::GemRush || !Flags().eolmOnlyGemRush;
  if (elomEnabled() && settings.supportsEolm && typeAllowed) {
    // The end-of-level area takes the place of the last sequence in each kit level. Empty ones are
    // passed over, as back() needs at least one element.
    for (engine::KitLevel& level : generator.levels)
      if (!level.sequences.empty()) level.sequences.back() = eolmSequence;
  }
  // A tutorial level is short already: its own sequence stays.
  if (!tutorial && UsesShortSequence(Flags(), settings) && settings.shortLevelSequence && !generator.levels.empty()) {
    engine::KitLevel& last = generator.levels.back();
    // The short sequence goes into the one before the last: with A, B and C it is B that changes,
    // because C closes the level and may just have become eolmSequence.
    if (last.sequences.size() >= 2)
      last.sequences[last.sequences.size() - 2].customSequence = settings.shortLevelSequence;
    else
      LogWarning(fmt::format("kit level \"{}\" has no sequence before its last: the short sequence is not used", last.name));
  }
}

void LevelLoader::UpdateLevelPath() {
  if (engine::SplinePath* path = levelPath.Get())
    SplineMerge::Join(runtimeLevelSegmentCollection.Get(), *path);
  else
    LogWarning("there is no level path to join the segments into");
}

void LevelLoader::ResetLevelPath() {
  engine::SplinePath* path = levelPath.Get();
  if (!path || path->pointCount() == 0) return;
  // Only the first point is moved to the world origin; the others are not set here.
  path->SetPointPosition(0, engine::Vector3(0.0f), engine::Space::World);
  path->Rebuild();
}

void LevelLoader::UpdateWaterLevel() {
  const engine::SplinePath* path = levelPath.Get();
  // A missing path counts as height 0, which puts the water at -20. A lowest point of -35 puts it
  // at -55.
  const float lowest = path ? path->LowestPointHeight() : 0.0f;
  waterLevel.Value(lowest - 20.0f);
  if (themeController) themeController->SetWaterY(waterLevel.Value());
}

int32_t LevelLoader::ThemeIndexHandler(int32_t desiredIndex) const {
  const LevelSettings* settings = LoadedLevel();
  const engine::DataAsset* themes = settings ? settings->Themes() : nullptr;
  const int count = themes && themeController ? themeController->ThemeCount(*themes) : 0;
  if (count <= 0) return 0;
  // Repeat wraps any index into the range: with 3 themes, 7 gives 1 and -1 gives 2. Rounding could
  // lift a value just below the count up to it, and the next line turns that into 0.
  const int32_t i = engine::Mathf::RoundToInt(engine::Mathf::Repeat(static_cast<float>(desiredIndex), static_cast<float>(count)));
  return i >= count ? 0 : i;
}

void LevelLoader::ApplyTheme(const LevelSettings& settings) {
  // Reset first, so that each early return below leaves -1 and not the index of the level before.
  appliedThemeIndex_ = -1;
  if (!themeController || themeController->CurrentThemeIsPermanent()) return;
  const engine::DataAsset* themes = settings.Themes();
  if (!themes || themeController->ThemeCount(*themes) <= 0) {
    LogWarning(fmt::format("level settings \"{}\" have no themes: the theme stays as it is", settings.name()));
    return;
  }
  appliedThemeIndex_ = ThemeIndexHandler(worldIndex.Value());
  themeController->ApplyLevelTheme(*themes, appliedThemeIndex_);
}

std::vector<engine::Ref<Collectable>> LevelLoader::CollectablesOf(const engine::DataAsset* currency) const {
  std::vector<engine::Ref<Collectable>> out;
  const CollectableCollection* all = runtimeCollectables.Get();
  // Without a currency the result is empty, not the list of pickups that have none.
  if (!all || !currency) return out;
  for (const engine::Ref<Collectable>& ref : *all) {
    Collectable* c = ref.Get();
    if (c && c->CurrencyType() == currency && !DestroyingInHierarchy(c->gameObject())) out.push_back(ref);
  }
  return out;
}

int32_t LevelLoader::HeartCount() const {
  return static_cast<int32_t>(CollectablesOf(heartCollectable.currency.Get()).size());
}

int32_t LevelLoader::TurnGemsIntoHearts() {
  std::vector<engine::Ref<Collectable>> chosen = RandomPick(CollectablesOf(gemCollectable.currency.Get()), 4);
  // Counted here because ReplaceCollectables empties the list. At most four are chosen; a level
  // with three gems gives 3.
  const int32_t count = static_cast<int32_t>(chosen.size());
  ReplaceCollectables(chosen, heartCollectable.prefab);
  return count;
}

void LevelLoader::VdEventStatusChanged() {
  const bool gemRush = currentLevelType_ == ::LevelType::GemRush;
  if (!vdEventIsActive.Value()) {
    RemoveHeartsFromLevel();
    return;
  }
  // Hearts in the level mean the swap is already made, so a repeated notice does not turn more
  // gems.
  if (HeartCount() > 0) return;
  const int32_t replaced = TurnGemsIntoHearts();
  // Keeps the total in step with the gems left to collect; RemoveHeartsFromLevel adds the hearts
  // back when the event ends.
  if (gemRush) totalGemsInLevel.Value(totalGemsInLevel.Value() - static_cast<float>(replaced));
}

void LevelLoader::RemoveHeartsFromLevel() {
  std::vector<engine::Ref<Collectable>> hearts = CollectablesOf(heartCollectable.currency.Get());
  // Has to come before the replacement, which leaves `hearts` empty. A total of 26 with 4 hearts
  // goes back to 30.
  if (currentLevelType_ == ::LevelType::GemRush)
    totalGemsInLevel.Value(totalGemsInLevel.Value() + static_cast<float>(hearts.size()));
  ReplaceCollectables(hearts, gemCollectable.prefab);
}

void LevelLoader::ReplaceCollectables(std::vector<engine::Ref<Collectable>>& collectables,
                                      const engine::Prefab* newCollectablePrefab) {
  // Covers both a null pointer and a pointer to an empty template. The list is emptied here as
  // well, so callers find it empty on either way out.
  if (!newCollectablePrefab || !*newCollectablePrefab) {
    if (!collectables.empty()) LogError("there is no template to replace the pickups with: they stay as they are");
    collectables.clear();
    return;
  }
  while (!collectables.empty()) {
    if (Collectable* c = collectables.back().Get()) {
      // Parent, position and rotation are read before Destroy, while the old pickup can still be
      // asked. An entry whose pickup is already gone is dropped without a new one.
      engine::Transform* parent = c->transform().parent();
      // The new pickup takes the old one's place: at its parent's origin it would sit off
      // the line, or under the hero at the start of a segment.
      const engine::Vector3 at = c->transform().localPosition();
      const engine::Quaternion turned = c->transform().localRotation();
      scene().Destroy(c->gameObject());
      engine::Transform& t = scene().Instantiate(*newCollectablePrefab, parent).transform();
      t.SetLocalPosition(at);
      t.SetLocalRotation(turned);
    }
    collectables.pop_back();
  }
}

void LevelLoader::PlaceKey(engine::LevelGenerator& generator) {
  if (!keyPrefab || !*keyPrefab) {
    LogError("a key was asked for, but there is no key template");
    return;
  }
  engine::LevelSegment* last = nullptr;
  // Walks back from the end to the last segment that still exists, passing over dead references.
  for (auto it = generator.segments().rbegin(); it != generator.segments().rend() && !last; ++it) last = it->Get();
  if (!last) {
    LogError("a key was asked for, but the level has no segment to hold it");
    return;
  }
  const engine::SplineSample start = last->Evaluate(0.0);
  // Placed at the start sample of that segment's path and parented to the segment.
  scene().Instantiate(*keyPrefab, start.position, start.rotation(), &last->transform());
}
