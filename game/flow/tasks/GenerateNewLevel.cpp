/*
 * Starts a level load and keeps the task running until the loader calls back. Each run shares a
 * heap flag with its callback; stopping or destroying the task clears that flag, so a late
 * callback does nothing. Missing settings or a missing loader end the task at once with a warning.
 */
#include "game/flow/tasks/GenerateNewLevel.h"

#include "engine/flow/ParameterBinder.h"
#include "engine/scene/GameObject.h"
#include "game/flow/GameController.h"

namespace Brackle {

GenerateNewLevel::~GenerateNewLevel() {
  if (waiting_) *waiting_ = false;
}

void GenerateNewLevel::Bind(engine::flow::ParameterBinder& b) {
  b("LevelSettings", LevelSettings);
  b("LevelIndex", LevelIndex);
}

Orvn::ILevelLoader* GenerateNewLevel::FindLoader() const {
  if (engine::GameObject* a = agent())
    for (auto* c : a->GetComponents<engine::Component>())
      if (auto* loader = dynamic_cast<Orvn::ILevelLoader*>(c)) return loader;
  Orvn::GameController* controller = Orvn::GameController::Instance();
  return controller ? controller->LevelLoader() : nullptr;
}

void GenerateNewLevel::OnExecute() {
  Orvn::ILevelSettings* settings = LevelSettings.Get();
  Orvn::ILevelLoader* loader = FindLoader();
  if (!settings || !loader) {
    LogWarning(settings ? "no level loader; no level loaded" : "no level settings; no level loaded");
    EndAction(true);
    return;
  }
  waiting_ = std::make_shared<bool>(true);
  auto waiting = waiting_;
  // The index goes from 1-based to 0-based, so level 1 loads index 0. The flag is set up before
  // this call in case the loader answers before LoadLevel returns.
  loader->LoadLevel(*settings, LevelIndex.Get() - 1, [this, waiting] {
    // The flag is tested first because it outlives the task; IsRunning() may be called only while
    // the task still exists.
    if (*waiting && IsRunning()) EndAction(true);
  });
}

void GenerateNewLevel::OnStop() {
  if (waiting_) *waiting_ = false;
  waiting_.reset();
}

}  // namespace Brackle
