/*
 * Gathers the colliders around the sensor, keeps those with a corner that is in view and
 * unblocked, and hands them to the base class to update the list and raise events.
 */
#include "game/hero/sensors/CameraAwareness.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace Orvn {

void CameraAwareness::Awake() {
  AwarenessComponentBase::Awake();
  if (!Cam) Cam = gameObject().GetComponent<Camera>();
}

void CameraAwareness::Sense() {
  Camera* cam = Cam.Get();
  if (!cam) return;
  const Vector3 from = transform().position();
  std::vector<Component*>& seen = sensed_;
  seen.clear();
  // The sweep is only 0.01 long, so in effect it collects what lies within DetectionRange.
  Physics::SphereCastAll(from, DetectionRange, transform().forward(), hits_, 0.01f, LayersDetected);
  const Camera::ViewportProjection view = cam->viewportProjection();  // read once for every corner
  for (const RaycastHit& h : hits_) {
    Collider* c = h.collider.Get();
    if (!c) continue;
    const Bounds b = c->bounds();
    for (int i = 0; i < 8; ++i) {
      const Vector3 corner = b.Corner(i);
      // The line is cast only for corners that are already in view.
      if (view.InView(corner) && !Physics::Linecast(from, corner, CameraBlockingLayers)) {
        seen.push_back(c);
        break;
      }
    }
  }
  UpdateComponentsInAwareness(seen);
}

}  // namespace Orvn
