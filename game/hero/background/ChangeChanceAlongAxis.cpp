#include "game/hero/background/ChangeChanceAlongAxis.h"

#include "engine/scene/GameObject.h"
#include "game/hero/background/IObjectTypeLookup.h"

using namespace engine;

namespace Orvn {

float ChangeChanceAlongAxis::UpperChanceAt(float p) const {
  if (p <= lower) return 0.0f;
  if (p >= upper) return 1.0f;
  return (p - lower) / (upper - lower);
}

void ChangeChanceAlongAxis::Update() {
  if (lowerType.empty() || upperType.empty()) return;
  IObjectTypeLookup* grid = nullptr;
  for (const auto& c : gameObject().components())
    if ((grid = dynamic_cast<IObjectTypeLookup*>(c.get()))) break;
  if (!grid) return;
  const float p = transform().position()[static_cast<int>(axis)];
  const float up = UpperChanceAt(p);
  if (float* chance = grid->ObjectTypeChance(lowerType)) *chance = 1.0f - up;
  if (float* chance = grid->ObjectTypeChance(upperType)) *chance = up;
}

}  // namespace Orvn
