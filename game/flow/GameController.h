#pragma once
// The hub of the main scene: flow-graph tasks, screens and debug commands reach
// the hero and the level through it. Its references are scene data; each may be
// missing, and what needs a missing one falls back to a default.
#include "engine/camerarig/VirtualCamera.h"
#include "engine/scene/Object.h"
#include "engine/spline/SplinePath.h"
#include "game/flow/LevelPorts.h"
#include "game/flow/SingletonComponent.h"

namespace Orvn {

class GameController final : public SingletonComponent<GameController> {
 public:
  // The hero's root object (its CharacterCore lives there).
  engine::Ref<engine::GameObject> playerCharacter;
  engine::Ref<engine::VirtualCamera> heroFollowCamera;
  // Components that implement ILevelSystem and ILevelLoader.
  engine::Ref<engine::Component> levelSystem;
  engine::Ref<engine::Component> themeController;
  engine::Ref<engine::SplinePath> levelPath;
  engine::Ref<engine::Component> backgroundManager;
  engine::Ref<engine::Component> levelLoader;

  bool Revived = false;
  float ReviveOfferElapsedTimeNormalized = 0.0f;

  engine::GameObject* PlayerCharacter() const { return playerCharacter.Get(); }
  engine::VirtualCamera* HeroFollowCamera() const { return heroFollowCamera.Get(); }
  ILevelSystem* LevelSystem() const { return dynamic_cast<ILevelSystem*>(levelSystem.Get()); }
  engine::Component* ThemeController() const { return themeController.Get(); }
  engine::SplinePath* LevelPath() const { return levelPath.Get(); }
  engine::Component* BackgroundManager() const { return backgroundManager.Get(); }
  ILevelLoader* LevelLoader() const { return dynamic_cast<ILevelLoader*>(levelLoader.Get()); }

  float ElapsedGamePlayTime() const { return elapsedGamePlayTime_; }
  void ElapsedGamePlayTime(float seconds) { elapsedGamePlayTime_ = seconds; }
  bool IsDevelopmentBuild() const { return isDevelopmentBuild_; }
  void IsDevelopmentBuild(bool value) { isDevelopmentBuild_ = value; }

  // The loaded level's type; -1 without a loader.
  int LoadedLevelType() const;
  // The hero tracker's clamped percent along its path; 0 without a hero, tracker or path.
  float LevelProgress() const;
  // Progress follows the hero; it cannot be set.
  void LevelProgress(float) {}

  void GamePlayBegan() {}
  void GamePlayUpdate();
  void GameplayEnded() { Revived = false; }
  // Deletes every key of the preference store (the player's switches too) and writes it.
  void ResetPreferences();

  void Awake() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "GameController"; }

 private:
  float elapsedGamePlayTime_ = 0.0f;
  bool isDevelopmentBuild_ = true;
};

}  // namespace Orvn
