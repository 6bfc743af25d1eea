/*
 * Counts play time, reads the loaded level's type and the hero's progress through scene
 * references, and offers debug console commands outside shipping builds. Awake and OnDestroy act
 * only for the registered instance, so the commands are added and removed by the same object.
 */
#include "game/flow/GameController.h"

#ifndef SKATELINE_SHIPPING
#include "engine/debug/DebugConsole.h"
#endif
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineTracker.h"
#include "engine/time/Time.h"

namespace Orvn {

#ifndef SKATELINE_SHIPPING
namespace {
// Must hold the same names Awake registers. OnDestroy unregisters by this list, and the handlers
// capture this, so a name left out would keep a handler pointing at a destroyed controller.
constexpr const char* kCommands[] = {"ResetPreferences", "LevelUp", "GamePlayTime"};
}
#endif

void GameController::Awake() {
  SingletonComponent::Awake();
  // A duplicate stops here: registering its commands would bind the console to an object that is
  // not Instance().
  if (Instance() != this) return;
#ifndef SKATELINE_SHIPPING
  auto& console = engine::DebugConsole::Instance();
  console.Register("ResetPreferences", "Deletes every stored preference", [this] { ResetPreferences(); });
  console.Register("LevelUp", "Moves on to the next level", [this]() -> std::string {
    ILevelSystem* levels = LevelSystem();
    if (!levels) return "no level system in the scene";
    levels->LevelUp();
    return "level " + std::to_string(levels->CurrentLevel());
  });
  console.Register("GamePlayTime", "Seconds of play counted so far",
                   [this] { return std::to_string(ElapsedGamePlayTime()); });
#endif
  isDevelopmentBuild_ = false;
}

void GameController::OnDestroy() {
  if (Instance() != this) return;
#ifndef SKATELINE_SHIPPING
  auto& console = engine::DebugConsole::Instance();
  for (const char* name : kCommands) console.Unregister(name);
#endif
}

int GameController::LoadedLevelType() const {
  ILevelLoader* loader = LevelLoader();
  return loader ? loader->CurrentLevelType() : -1;
}

float GameController::LevelProgress() const {
  engine::GameObject* hero = playerCharacter.Get();
  if (!hero) return 0.0f;
  auto* tracker = hero->GetComponent<engine::SplineTracker>();
  if (!tracker || !tracker->path()) return 0.0f;
  return static_cast<float>(tracker->clampedPercent());
}

// Call once per frame of play; a second call in the same frame would count that frame twice.
void GameController::GamePlayUpdate() { elapsedGamePlayTime_ += engine::Time::deltaTime(); }

void GameController::ResetPreferences() {
  auto& store = engine::PreferenceStore::Current();
  store.DeleteAll();
  store.Flush();
  LogLine("every preference was deleted");
}

}  // namespace Orvn
