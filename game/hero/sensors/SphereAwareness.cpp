#include "game/hero/sensors/SphereAwareness.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace Orvn {

void SphereAwareness::Sense() {
  std::vector<Component*> found;
  for (Collider* c : Physics::OverlapSphere(transform().position(), Radius, LayersDetected)) found.push_back(c);
  UpdateComponentsInAwareness(found);
}

}  // namespace Orvn
