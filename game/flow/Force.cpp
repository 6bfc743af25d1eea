#include "game/flow/Force.h"

#include "engine/input/TouchScreen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;

namespace Orvn {

bool Force::Pressed() const {
  Camera* cam = Camera::main();
  auto* own = gameObject().GetComponent<Collider>();
  if (!cam || !own) return false;
  TouchScreen& touch = TouchScreen::Current();
  for (int i = 0; i < touch.touchCount(); ++i) {
    const Touch& t = touch.GetTouch(i);
    if (t.phase != TouchPhase::Began) continue;
    const Ray ray = cam->ScreenPointToRay({t.position.x, t.position.y, 0.0f});
    RaycastHit hit;
    if (Physics::Raycast(ray.origin, ray.direction, hit, 1000.0f, LayerMask::Of({gameObject().layer()})) &&
        hit.collider.Get() == own)
      return true;
  }
  return false;
}

void Force::Update() {
  auto* body = gameObject().GetComponent<Rigidbody>();
  if (!body || !Pressed()) return;
  // A force over one physics step of a body of mass 1.
  body->SetVelocity(body->velocity() - transform().forward() * (kForce * Time::fixedDeltaTime()));
  body->SetUseGravity(true);
}

}  // namespace Orvn
