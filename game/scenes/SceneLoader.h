#pragma once
// Scenes built in the background. A scene is registered by name with its
// recipe: build steps that fill it under one root object kept inactive. A load
// runs one step per frame (from a frame hook of the runtime) and reports its
// progress as steps done x 0.9; with activation held back it waits at 0.9 until
// allowed, then activates the root (Awake and OnEnable of everything built run
// then, in one frame) and is done with progress 1.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
class Scene;
}  // namespace engine

namespace Orvn {

using SceneBuildStep = std::function<void(engine::Scene& scene, engine::GameObject& root)>;
using SceneRecipe = std::function<std::vector<SceneBuildStep>()>;

class SceneLoadOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  engine::Scene* scene() const { return scene_; }

 private:
  friend class SceneLoader;
  engine::Scene* scene_ = nullptr;
  engine::GameObject* root_ = nullptr;
  std::vector<SceneBuildStep> steps_;
  size_t next_ = 0;
  float progress_ = 0.0f;
  bool done_ = false;
};

class SceneLoader {
 public:
  explicit SceneLoader(engine::Runtime& runtime);
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  static void Register(std::string name, SceneRecipe recipe);
  static bool IsRegistered(std::string_view name);

  // Starts building the scene `name` next to the loaded ones; none (and an error line) for an unknown name.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
  // Unloads at the end of the frame; `unloaded` runs on the first frame the scene is gone
  // (from the loader, so it may be given by a component of the scene itself).
  bool UnloadSceneAsync(std::string_view name, std::function<void()> unloaded = nullptr);

 private:
  static std::map<std::string, SceneRecipe, std::less<>>& Recipes();
  void Advance();
  engine::Runtime& runtime_;
  std::vector<std::shared_ptr<SceneLoadOperation>> loading_;
  std::vector<std::pair<std::string, std::function<void()>>> unloading_;
};

}  // namespace Orvn
