/*
 * Scales the turn by frame time: speed 5 and a 0.02 second frame give 0.1 degrees.
 */
#include "game/flow/Rotate.h"

namespace Orvn {

void Rotate::Update() {
  const float degrees = engine::Time::deltaTime() * static_cast<float>(speed);
  transform().SetLocalRotation(transform().localRotation() * engine::Euler(0.0f, 0.0f, degrees));
}

}  // namespace Orvn
