/*
 * Publishes the level generator found on this component's own object through a shared variable on
 * enable, and empties that variable on disable.
 */
#include "game/level/LevelGeneratorVariableAdder.h"

#include "engine/scene/GameObject.h"

void LevelGeneratorVariableAdder::OnEnable() {
  if (LevelGeneratorVariable* v = levelGeneratorVariable.Get())
    v->Value(engine::Ref<engine::LevelGenerator>(gameObject().GetComponent<engine::LevelGenerator>()));
}

void LevelGeneratorVariableAdder::OnDisable() {
  if (LevelGeneratorVariable* v = levelGeneratorVariable.Get()) v->Value(engine::Ref<engine::LevelGenerator>());
}
