#pragma once
// While enabled, `levelGeneratorVariable` holds the generator of its own object.
#include "game/level/LevelSettings.h"

class LevelGeneratorVariableAdder : public engine::Component {
 public:
  engine::Ref<LevelGeneratorVariable> levelGeneratorVariable;

  void OnEnable() override;
  void OnDisable() override;
};
