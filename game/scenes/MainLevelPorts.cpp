/*
 * Joins the main flow graph, the hero's graph and the level content. Graph events come in through
 * OnGraphEvent, which either publishes level settings on the main graph's blackboard or passes the
 * event to the hero. In the other direction, a state listener on the hero's graph arms a timer
 * that Update runs until the level counts as completed. Own and Listen must both come before
 * SelectCurrentLevel, which needs the content and the graph.
 */
#include "game/scenes/MainLevelPorts.h"

#include "engine/core/Log.h"
#include "engine/flow/Blackboard.h"
#include "engine/time/Time.h"
#include "game/level/LevelSettings.h"

namespace Orvn {

namespace {
constexpr std::string_view kHeroPrefix = "Hero.";
// The end-of-level slide is over once the hero is this slow, or after this long.
constexpr float kRestSpeed = 0.05f;
// Even a hero already at rest on entering "Finished" waits this long.
constexpr float kMinSlideSeconds = 0.5f;
constexpr float kMaxSlideSeconds = 20.0f;
}

// The content is declared last, so it is destroyed before the templates and the catalogue. The
// level variable is only pointed to and must outlive this component.
void MainLevelPorts::Own(std::unique_ptr<SegmentCatalogue> catalogue, std::unique_ptr<GameSegmentTemplates> templates,
                         std::unique_ptr<LevelContent> content, IntVariable* currentLevel) {
  catalogue_ = std::move(catalogue);
  templates_ = std::move(templates);
  content_ = std::move(content);
  currentLevel_ = currentLevel;
}

void MainLevelPorts::Listen(engine::flow::FlowGraphOwner& mainGraph) {
  // A second call drops the earlier listener first, so no event is handled twice.
  StopListening();
  if (!mainGraph.graph()) return;
  owner_ = engine::Ref<engine::flow::FlowGraphOwner>(&mainGraph);
  graph_ = mainGraph.graph();
  listener_ = graph_->AddEventListener([this](std::string_view name) { OnGraphEvent(name); });
}

void MainLevelPorts::OnGraphEvent(std::string_view name) {
  if (name == "Level.Select") {
    SelectCurrentLevel();
  } else if (name == "Level.SelectEndless") {
    SelectEndlessLevel();
  } else if (name.starts_with(kHeroPrefix)) {
    if (engine::flow::FlowGraphOwner* hero = heroGraph.Get())
      hero->SendEvent(name.substr(kHeroPrefix.size()));
    else
      engine::Log::Warning(fmt::format("MainLevelPorts: no hero graph for \"{}\"", name));
  }
}

void MainLevelPorts::SelectCurrentLevel() {
  if (!content_) return;
  // A stored 0 selects level 1; the shared variable itself is not corrected.
  if (currentLevel_) content_->System().SetLevel(std::max(1, currentLevel_->Value()));
  // The graph belongs to its owner, so the raw pointer is used only while the owner lives.
  if (!graph_ || !owner_.Get()) return;
  if (auto* level = graph_->blackboard().Find<ILevelSettings*>("level"))
    level->value = content_->System().CurrentLevelSettings();
}

void MainLevelPorts::SelectEndlessLevel() {
  LevelSettings* endless = content_ ? content_->EndlessSlot() : nullptr;
  if (!endless) {
    engine::Log::Warning("MainLevelPorts: the content has no endless level; the current level stays selected");
    return;
  }
  if (!graph_ || !owner_.Get()) return;
  if (auto* level = graph_->blackboard().Find<ILevelSettings*>("level")) level->value = endless;
}

void MainLevelPorts::LoadLevel(ILevelSettings& settings, int levelIndex, std::function<void()> callback) {
  if (!content_) {
    engine::Log::Error("MainLevelPorts: no level content in this scene; the level cannot load");
    return;
  }
  auto* slot = dynamic_cast<LevelSettings*>(&settings);
  // Settings of another type fall back to the level system's current slot.
  if (!slot) slot = content_->System().CurrentLevelSettings();
  content_->Loader().LoadLevel(slot, levelIndex, std::move(callback));
}

int MainLevelPorts::CurrentLevelType() const {
  return content_ ? static_cast<int>(content_->Loader().CurrentLevelType()) : 0;
}

engine::LevelGenerator* MainLevelPorts::ActiveGenerator() const {
  return content_ ? content_->Loader().activeGenerator.Get() : nullptr;
}

int MainLevelPorts::CurrentLevel() const {
  // The shared variable wins over the level system, which is asked only without one.
  if (currentLevel_) return currentLevel_->Value();
  return content_ ? content_->System().CurrentLevel() : 1;
}

void MainLevelPorts::SetLevel(int level) {
  if (currentLevel_) currentLevel_->Value(std::max(1, level));
  // Read back through CurrentLevel, so the system gets the clamped number: -3 is stored and set as
  // 1.
  if (content_) content_->System().SetLevel(CurrentLevel());
}

void MainLevelPorts::LevelUp() {
  if (currentLevel_) currentLevel_->Value(currentLevel_->Value() + 1);
  if (content_) content_->System().SetLevel(CurrentLevel());
}

ILevelSettings* MainLevelPorts::CurrentLevelSettings() const {
  return content_ ? content_->System().CurrentLevelSettings() : nullptr;
}

void MainLevelPorts::WatchHero(engine::flow::FlowGraphOwner& hero, engine::Rigidbody* body,
                               GameEventBase* completed) {
  heroGraph = engine::Ref<engine::flow::FlowGraphOwner>(&hero);
  heroBody_ = engine::Ref<engine::Rigidbody>(body);
  completed_ = completed;
  if (!hero.graph()) return;
  heroListener_ = hero.graph()->AddStateListener([this](const engine::flow::FlowGraph&, const std::string&,
                                                        const std::string& to) {
    // Any other state disarms the wait, and each change restarts the clock.
    finishing_ = to == "Finished";
    finishingSeconds_ = 0.0f;
  });
}

void MainLevelPorts::Update() {
  if (!finishing_) return;
  finishingSeconds_ += engine::Time::deltaTime();
  engine::Rigidbody* body = heroBody_.Get();
  // A frozen (kinematic) hero is at rest whatever velocity it kept.
  bool resting = !body || body->isKinematic() || glm::length(body->velocity()) < kRestSpeed;
  // At rest after 0.3 s it still waits; at 0.5 s it completes, and at 20 s it does so even while
  // moving.
  if ((resting && finishingSeconds_ >= kMinSlideSeconds) || finishingSeconds_ >= kMaxSlideSeconds) {
    // Cleared before the raise, so it fires once per finish and a listener that re-arms it is not
    // overruled.
    finishing_ = false;
    if (completed_) completed_->Raise();
  }
}

void MainLevelPorts::OnDestroy() {
  // The listener captures this component, so it must leave a hero graph that outlives it.
  if (engine::flow::FlowGraphOwner* hero = heroGraph.Get())
    if (hero->graph() && heroListener_) hero->graph()->RemoveStateListener(heroListener_);
  heroListener_ = 0;
  StopListening();
}

void MainLevelPorts::StopListening() {
  // The pointer is followed only if the living owner still holds this same graph; otherwise it is
  // just forgotten.
  if (graph_ && owner_.Get() && owner_.Get()->graph() == graph_) graph_->RemoveEventListener(listener_);
  graph_ = nullptr;
}

}  // namespace Orvn
