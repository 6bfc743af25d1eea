#pragma once
// The main scene's level ports: the game flow reaches the level loader and the level
// system through this one component. It owns the level content (catalogue, segment
// templates, generators, loader, system) so they live exactly as long as the scene.
//
// The main graph talks to it with graph events:
//   "Level.Select"  sync the level system to the graph's "CurrentLevel" and set the
//                   graph's "level" variable to that level's settings
//   "Level.SelectEndless"  set the graph's "level" variable to the endless runs' slot
//   "Hero.<name>"   sent on to the hero's graph as "<name>" (StartRun, Revive, ResetHero)
#include <memory>

#include "engine/flow/FlowGraph.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "game/core/GameEventBase.h"
#include "game/core/SharedVariables.h"
#include "game/flow/LevelPorts.h"
#include "game/scenes/GameSegmentTemplates.h"
#include "game/level/LevelContent.h"
#include "game/level/SegmentCatalogue.h"

namespace Orvn {

class MainLevelPorts final : public engine::Component, public ILevelLoader, public ILevelSystem {
 public:
  // Takes the content; `currentLevel` is the level number the flow graph reads and writes.
  void Own(std::unique_ptr<SegmentCatalogue> catalogue, std::unique_ptr<GameSegmentTemplates> templates,
           std::unique_ptr<LevelContent> content, IntVariable* currentLevel);
  // Listens to the main graph's events (and stops listening when destroyed).
  void Listen(engine::flow::FlowGraphOwner& mainGraph);
  engine::Ref<engine::flow::FlowGraphOwner> heroGraph;
  // The landing multiplier the hero writes in the end-of-level area.
  FloatVariable eolmMultiplier;
  // Raises `completed` once the hero that entered "Finished" has come to rest in the
  // end-of-level area. (The hero's graph raises its death itself.)
  void WatchHero(engine::flow::FlowGraphOwner& hero, engine::Rigidbody* body, GameEventBase* completed);

  LevelContent* Content() const { return content_.get(); }
  const GameSegmentTemplates* Templates() const { return templates_.get(); }

  // ILevelLoader
  void LoadLevel(ILevelSettings& settings, int levelIndex, std::function<void()> callback) override;
  int CurrentLevelType() const override;
  engine::LevelGenerator* ActiveGenerator() const override;
  // ILevelSystem
  int CurrentLevel() const override;
  void LevelUp() override;
  // Makes `level` (1 or more) the current one, stored as LevelUp stores it.
  void SetLevel(int level);
  ILevelSettings* CurrentLevelSettings() const override;

  // Makes the level system follow the graph's level number and publishes its settings.
  void SelectCurrentLevel();
  // Publishes the endless runs' slot as the graph's level (the current level number stays).
  void SelectEndlessLevel();

  void Update() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "MainLevelPorts"; }

 private:
  void OnGraphEvent(std::string_view name);
  void StopListening();

  std::unique_ptr<SegmentCatalogue> catalogue_;
  std::unique_ptr<GameSegmentTemplates> templates_;
  std::unique_ptr<LevelContent> content_;
  IntVariable* currentLevel_ = nullptr;
  engine::flow::FlowGraph* graph_ = nullptr;
  engine::Ref<engine::flow::FlowGraphOwner> owner_;  // the graph may go first
  int listener_ = 0;
  engine::Ref<engine::Rigidbody> heroBody_;
  GameEventBase* completed_ = nullptr;
  int heroListener_ = 0;
  bool finishing_ = false;
  float finishingSeconds_ = 0.0f;
};

}  // namespace Orvn
