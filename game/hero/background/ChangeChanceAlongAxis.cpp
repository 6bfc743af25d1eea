/*
 * Each frame turns the object's position on one axis into a share from 0 to 1 and writes it and
 * its complement to two object types.
 */
#include "game/hero/background/ChangeChanceAlongAxis.h"

#include "engine/scene/GameObject.h"
#include "game/level/Universe.h"

using namespace engine;

namespace Orvn {

float ChangeChanceAlongAxis::UpperChanceAt(float p) const {
  if (p <= lower) return 0.0f;
  if (p >= upper) return 1.0f;
  // Only lower < p < upper gets here, so the divisor is positive. With bounds 10 and 30, p = 15
  // gives 0.25.
  return (p - lower) / (upper - lower);
}

void ChangeChanceAlongAxis::Update() {
  if (lowerType.empty() || upperType.empty()) return;
  Universe* universe = universe_.Get(&gameObject());
  if (!universe) return;
  const float p = transform().position()[static_cast<int>(axis)];
  const float up = UpperChanceAt(p);
  if (ObjectType* t = universe->GetObjectType(lowerType)) t->chance = 1.0f - up;
  if (ObjectType* t = universe->GetObjectType(upperType)) t->chance = up;
}

}  // namespace Orvn
