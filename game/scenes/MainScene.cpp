#include "game/scenes/MainScene.h"

#include "engine/flow/FlowGraphOwner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "game/core/SharedVariables.h"
#include "game/flow/FbInitializer.h"
#include "game/flow/FrameRate.h"
#include "game/flow/GameController.h"
#include "game/flow/GameTimeTracker.h"
#include "game/flow/GdprProtectedRegionCheck.h"
#include "game/flow/InGameSettings.h"
#include "game/flow/IsAndroidCheck.h"
#include "game/flow/SetTargetFPS.h"
#include "game/flow/UpdateSessionInfo.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/SceneLoader.h"

namespace Orvn {

namespace {

using engine::GameObject;
using engine::Scene;

GameObject& Panel(Scene& scene, engine::Transform& canvas, const char* name, const char* category) {
  GameObject& p = scene.CreateObject(name, &canvas);
  auto& rect = p.AddComponent<engine::UIRect>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.sizeDelta = {0.0f, 0.0f};
  p.AddComponent<engine::UIElement>().category = category;
  p.SetActive(false);
  return p;
}

GameObject& Text(Scene& scene, GameObject& parent, const char* name, const char* text, engine::Vector2 anchor) {
  GameObject& o = scene.CreateObject(name, &parent.transform());
  o.AddComponent<engine::UIRect>().Place(anchor, {0.0f, 0.0f}, {800.0f, 140.0f});
  o.AddComponent<engine::Label>().SetText(text);
  return o;
}

void BuildScreens(Scene& scene, GameObject& root) {
  GameObject& canvas = scene.CreateObject("Canvas", &root.transform());
  canvas.AddComponent<engine::UIRect>();
  canvas.AddComponent<engine::UIRoot>();
  Text(scene, Panel(scene, canvas.transform(), "MainMenu", "Menus"), "Title", "Skateline", {0.5f, 0.7f});
  Text(scene, Panel(scene, canvas.transform(), "Hud", "Game"), "Level", "Level", {0.5f, 0.9f});
  Text(scene, Panel(scene, canvas.transform(), "LevelComplete", "Game"), "Title", "Level complete", {0.5f, 0.7f});

  GameObject& settings = Panel(scene, canvas.transform(), "Settings", "Menus");
  GameObject& sound = Text(scene, settings, "SoundToggle", "Sound", {0.5f, 0.6f});
  GameObject& haptic = Text(scene, settings, "HapticToggle", "Haptics", {0.5f, 0.45f});
  auto& switches = settings.AddComponent<InGameSettings>();
  switches.soundToggle = engine::Ref<engine::Toggle>(&sound.AddComponent<engine::Toggle>());
  switches.hapticToggle = engine::Ref<engine::Toggle>(&haptic.AddComponent<engine::Toggle>());
}

void BuildGame(Scene& scene, GameObject& root, GameBootstrap& boot) {
  GameObject& game = scene.CreateObject("GameController", &root.transform());
  game.AddComponent<GameController>();
  auto& time = game.AddComponent<GameTimeTracker>();
  auto& registry = boot.registry();
  time.totalGamePlayTime = BaseReference<float>(registry.Get<FloatVariable>("TotalGamePlayTime"));
  time.secondsSpentInCurrentLevel = BaseReference<float>(registry.Get<FloatVariable>("SecondsSpentInCurrentLevel"));
  game.AddComponent<UpdateSessionInfo>().outSessionCount = BaseReference<int>(registry.Get<IntVariable>("SessionCount"));
  game.AddComponent<FrameRate>();
  game.AddComponent<SetTargetFPS>();
  game.AddComponent<FbInitializer>();
  game.AddComponent<IsAndroidCheck>();
  game.AddComponent<GdprProtectedRegionCheck>();

  std::unique_ptr<engine::flow::FlowGraph> graph = boot.TakeMainGraph();
  if (!graph) return;
  if (auto* randomizer = graph->blackboard().Find<SeedBasedRandomizer*>("levelRandomizer"))
    randomizer->value = &boot.levelRandomizer();
  game.AddComponent<engine::flow::FlowGraphOwner>(std::move(graph));
}

}  // namespace

void MainScene::Register(GameBootstrap& boot) {
  SceneLoader::Register(kName, [&boot] {
    return std::vector<SceneBuildStep>{
        [](Scene& scene, GameObject& root) { BuildScreens(scene, root); },
        [&boot](Scene& scene, GameObject& root) { BuildGame(scene, root, boot); },
    };
  });
}

}  // namespace Orvn
