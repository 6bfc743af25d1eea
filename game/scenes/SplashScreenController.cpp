/*
 * Hands over from the splash to the main scene in one routine begun by Start. It queues the load,
 * polls the operation once a frame, then follows the level generator and last of all asks for the
 * splash to be unloaded. Without a runtime, or with an unknown scene name, the routine ends early
 * and the splash stays up.
 */
#include "game/scenes/SplashScreenController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/levelgen/LevelGenerator.h"
#include "engine/runtime/Runtime.h"
#include "game/scenes/SceneLoader.h"

namespace Orvn {

void SplashScreenController::Start() { StartRoutine(LoadMainScene()); }

void SplashScreenController::SetBar(float value) {
  if (auto* bar = progressBarPro.Get()) bar->SetValue(value);
}

engine::Routine SplashScreenController::LoadMainScene() {
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) co_return;
  SceneLoader& loader = runtime->Service<SceneLoader>();
  std::shared_ptr<SceneLoadOperation> op = loader.LoadSceneAsync(mainSceneName);
  if (!op) co_return;
  op->allowSceneActivation = false;
  SetBar(0.2f);
  while (!op->isDone()) {
    // Progress stops at 0.9 while activation is held back, so 0.45 gives 0.5 here and 0.9 gives 1.
    const float p = std::clamp(op->progress() / 0.9f, 0.0f, 1.0f);
    if (p >= 1.0f) op->allowSceneActivation = true;
    co_await engine::NextFrame();
  }
  SetBar(0.5f);
  engine::Log::Debug("First Scene Loaded");
  while (true) {
    engine::LevelGenerator* generator = engine::LevelGenerator::Current();
    if (!generator) {
      // A main scene without levels: nothing to wait for.
      LogWarning("no level generator; not waiting for the first level");
      SetBar(1.0f);
      break;
    }
    if (generator->isReady()) {
      SetBar(1.0f);
      break;
    }
    // Generation fills the upper half of the bar: half generated shows as 0.75.
    SetBar(0.5f + 0.5f * generator->generationProgress());
    co_await engine::NextFrame();
  }
  engine::Log::Debug("Unloading SplashScreen");
  // This component goes with its scene, so the loader reports the end of the unload.
  loader.UnloadSceneAsync(kSplashSceneName, [] { engine::Log::Debug("Unloaded SplashScreen"); });
}

}  // namespace Orvn
