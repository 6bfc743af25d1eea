/*
 * Compares the object's position with the published values each frame and writes the differences,
 * the vector before the coordinates.
 */
#include "game/effects/PositionUpdater.h"

#include "engine/scene/Transform.h"

namespace Orvn {

void PositionUpdater::Update() {
  const engine::Vector3 p = transform().position();
  if (positionToUpdate.Value() != p) positionToUpdate.Value(p);
  // A move from (1, 2, 3) to (4, 2, 3) writes positionX and leaves the other two alone.
  BaseReference<float>* refs[] = {&positionX, &positionY, &positionZ};
  for (int i = 0; i < 3; ++i)
    if (refs[i]->Value() != p[i]) refs[i]->Value(p[i]);
}

}  // namespace Orvn
