/*
 * Reads the camera framing records from content and reports out-of-range numbers through Fail,
 * with the path of the field at fault. Range checks come after the reads, so they judge the value
 * a field ends up with, whether or not it was optional.
 */
#include "game/hero/camera/HeroCameraFramings.h"

#include "engine/assets/FieldReader.h"

namespace Orvn {

void CameraFraming::Read(engine::FieldReader& r) {
  r.Required("followOffset", followOffset);
  r.Required("fieldOfView", fieldOfView);
  // Both ends are excluded: 1 and 179 fail, 60 passes.
  if (fieldOfView <= 1.0f || fieldOfView >= 179.0f) r.Fail(r.Path("fieldOfView"), "an angle between 1 and 179 degrees");
}

void CameraStateOffset::Read(engine::FieldReader& r) {
  r.Required("state", state);
  r.Required("offset", offset);
}

void FinishFraming::Read(engine::FieldReader& r) {
  r.Required("followOffset", followOffset);
  r.Optional("trackedObjectOffset", trackedObjectOffset);
  r.Optional("fieldOfView", fieldOfView);
  r.Optional("offsetRange", offsetRange);
  r.Optional("orbitSpeed", orbitSpeed);
  if (fieldOfView <= 1.0f || fieldOfView >= 179.0f) r.Fail(r.Path("fieldOfView"), "an angle between 1 and 179 degrees");
  // Zero passes and leaves the shared values no reach.
  if (offsetRange < 0.0f) r.Fail(r.Path("offsetRange"), "a distance of 0 or more");
}

void HeroCameraFramings::Read(engine::FieldReader& r) {
  r.Required("slow", slow);
  r.Required("fast", fast);
  r.Optional("slopeLift", slopeLift);
  r.Optional("trackedObjectOffset", trackedObjectOffset);
  r.Optional("damping", damping);
  r.Optional("speedBlendCurve", speedBlendCurve);
  r.Optional("states", states);
  r.Optional("stateTransitionSpeed", stateTransitionSpeed);
  r.Optional("finish", finish);
  // The negated test also fails a NaN, which a plain "<= 0" comparison would let through.
  if (!(stateTransitionSpeed > 0.0f)) r.Fail(r.Path("stateTransitionSpeed"), "a speed above 0");
}

}  // namespace Orvn
