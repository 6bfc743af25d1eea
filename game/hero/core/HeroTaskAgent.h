#pragma once
// The hero's flow-graph tasks run on the hero's root object, where its core lives.
#include "engine/flow/Task.h"
#include "engine/scene/GameObject.h"
#include "game/hero/core/CharacterCore.h"

namespace Orvn {

inline CharacterCore* HeroCoreOf(const engine::flow::Task& task) {
  engine::GameObject* agent = task.agent();
  return agent ? agent->GetComponent<CharacterCore>() : nullptr;
}

}  // namespace Orvn
