/*
 * Turns registered recipes into scenes piece by piece. LoadSceneAsync creates a scene with an
 * inactive root and queues an operation, which Advance, called from the frame hook, feeds until it
 * is done. The recipe table is shared by all loaders, so a name has to be registered before a load
 * asks for it. The same hook watches queued unloads.
 */
#include "game/scenes/SceneLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace Orvn {

std::map<std::string, SceneRecipe, std::less<>>& SceneLoader::Recipes() {
  static std::map<std::string, SceneRecipe, std::less<>> recipes;
  return recipes;
}

void SceneLoader::Register(std::string name, SceneRecipe recipe) { Recipes()[std::move(name)] = std::move(recipe); }
bool SceneLoader::IsRegistered(std::string_view name) { return Recipes().find(name) != Recipes().end(); }

// The loader is a service of its runtime, so the hook never outlives what it calls.
SceneLoader::SceneLoader(engine::Runtime& runtime) : runtime_(runtime) {
  runtime_.AddFrameHook([this] { Advance(); });
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(std::string_view name) {
  auto recipe = Recipes().find(name);
  if (recipe == Recipes().end()) {
    engine::Log::Error(engine::Log::Line("SceneLoader", "no scene is called \"" + std::string(name) + "\""));
    return nullptr;
  }
  auto op = std::make_shared<SceneLoadOperation>();
  op->scene_ = &runtime_.CreateScene(std::string(name));
  op->root_ = &op->scene_->CreateObject(std::string(name));
  op->root_->SetActive(false);
  op->steps_ = recipe->second();
  loading_.push_back(op);
  return op;
}

bool SceneLoader::UnloadSceneAsync(std::string_view name, std::function<void()> unloaded) {
  engine::Scene* scene = runtime_.FindScene(name);
  if (!scene) return false;
  runtime_.UnloadScene(*scene);
  unloading_.emplace_back(std::string(name), std::move(unloaded));
  return true;
}

void SceneLoader::Advance() {
  for (size_t i = 0; i < unloading_.size();) {
    if (runtime_.FindScene(unloading_[i].first)) {
      ++i;
      continue;
    }
    // The callback is moved out and its entry erased before the call, so a callback that queues
    // another unload does not disturb the one in hand.
    auto done = std::move(unloading_[i].second);
    unloading_.erase(unloading_.begin() + static_cast<long>(i));
    if (done) done();
  }
  for (auto& op : loading_) {
    if (op->next_ < op->steps_.size()) {
      op->steps_[op->next_++](*op->scene_, *op->root_);
      // next_ has already moved on, so with 4 steps the progress reads 0.225, 0.45, 0.675 and 0.9.
      op->progress_ = 0.9f * static_cast<float>(op->next_) / static_cast<float>(op->steps_.size());
      continue;
    }
    // A recipe without steps comes straight here; otherwise this is the frame after the last step.
    op->progress_ = 0.9f;
    if (!op->allowSceneActivation) continue;
    op->root_->SetActive(true);
    op->progress_ = 1.0f;
    op->done_ = true;
  }
  std::erase_if(loading_, [](auto& op) { return op->done_; });
}

}  // namespace Orvn
