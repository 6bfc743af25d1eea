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

bool Force::Pressed() {
  // Fingers that went down this frame are rare: the camera and the collider are looked up for one.
  for (const Touch& t : TouchScreen::Current().touches()) {
    if (t.phase != TouchPhase::Began) continue;
    Camera* cam = Camera::main();
    Collider* own = collider_.Get(&gameObject());
    if (!cam || !own) return false;
    const Ray ray = cam->ScreenPointToRay({t.position.x, t.position.y, 0.0f});
    RaycastHit hit;
    if (Physics::Raycast(ray.origin, ray.direction, hit, 1000.0f, LayerMask::Of({gameObject().layer()})) &&
        hit.collider.Get() == own)
      return true;
  }
  return false;
}

void Force::Update() {
  Rigidbody* body = body_.Get(&gameObject());
  if (!body || !Pressed()) return;
  // A force over one physics step of a body of mass 1.
  body->SetVelocity(body->velocity() - transform().forward() * (kForce * Time::fixedDeltaTime()));
  body->SetUseGravity(true);
}

}  // namespace Orvn
