/*
 * Recomputes both camera offsets in full on every call, so one handler serves a change in
 * whichever of the six values.
 */
#include "game/hero/camera/VCamOffsetUpdater.h"

namespace Orvn {

void VCamOffsetUpdater::OnValueChanged() {
  engine::VirtualCamera* cam = vCam.Get();
  if (!cam) return;
  auto axis = [this](float def, const BaseReference<float>& v) {
    // With a default of 2 and a range of 10, 0 gives -8, 0.5 gives 2 and 1 gives 12.
    return engine::Mathf::Lerp(def - offsetRange, def + offsetRange, v.Value());
  };
  cam->followOffset = {axis(defaultOffsetX, followOffsetX), axis(defaultOffsetY, followOffsetY),
                       axis(defaultOffsetZ, followOffsetZ)};
  cam->trackedObjectOffset = {axis(defaultTrackedObjectOffsetX, trackedObjectOffsetX),
                              axis(defaultTrackedObjectOffsetY, trackedObjectOffsetY),
                              axis(defaultTrackedObjectOffsetZ, trackedObjectOffsetZ)};
}

}  // namespace Orvn
