#pragma once
// The UI root a task shows its screens on: the one in its graph's scene (the
// splash scene has its own root while the main scene starts), else the main one.
#include "engine/flow/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRoot.h"

namespace Orvn {

inline engine::UIRoot* ScreenRootOf(const engine::flow::Task& task) {
  if (engine::GameObject* a = task.agent())
    if (auto* root = a->scene().FindObjectOfType<engine::UIRoot>()) return root;
  return engine::UIRoot::Main();
}

}  // namespace Orvn
