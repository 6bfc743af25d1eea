/*
 * Slides the object along its own right and up directions, 0.2 units per call at full axis.
 */
#include "game/hero/control/Controls.h"

#include "engine/input/InputAxes.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace Orvn {

void Controls::LateUpdate() {
  Transform& t = transform();
  Vector3 move = t.right() * InputAxes::GetAxis("Horizontal") * 0.2f + t.up() * InputAxes::GetAxis("Vertical") * 0.2f;
  t.Translate(move, true);
}

}  // namespace Orvn
