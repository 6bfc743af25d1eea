/*
 * Puts the splash scene together in code: a canvas holds the title and the progress bar, and a
 * controller object outside the canvas gets the main scene's name and a reference to the bar.
 * Nothing is loaded here; that begins when the controller starts.
 */
#include "game/scenes/SplashScene.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/SplashScreenController.h"

namespace Orvn {

engine::Scene& SplashScene::Build(engine::Runtime& runtime) {
  engine::Scene& scene = runtime.CreateScene(SplashScreenController::kSplashSceneName);
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::UIRect>();
  canvas.AddComponent<engine::UIRoot>();
  engine::GameObject& title = scene.CreateObject("Title", &canvas.transform());
  title.AddComponent<engine::UIRect>().Place({0.5f, 0.6f}, {0.0f, 0.0f}, {800.0f, 200.0f});
  title.AddComponent<engine::Label>().SetText("Skateline");
  engine::GameObject& bar = scene.CreateObject("ProgressBar", &canvas.transform());
  bar.AddComponent<engine::UIRect>().Place({0.5f, 0.2f}, {0.0f, 0.0f}, {800.0f, 40.0f});
  auto& progress = bar.AddComponent<engine::ProgressBar>();
  auto& controller = scene.CreateObject("SplashScreenController").AddComponent<SplashScreenController>();
  // Replaces the controller's default, so the name asked of the loader is the one MainScene itself
  // defines.
  controller.mainSceneName = MainScene::kName;
  controller.progressBarPro = engine::Ref<engine::ProgressBar>(&progress);
  return scene;
}

}  // namespace Orvn
