/*
 * Keeps a queue of timed points, newest at the front, which LateUpdate trims from the back and
 * feeds with the object's position. Enabling and disabling add and remove the trail in a shared
 * list of raw pointers.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
std::vector<TrailRenderer*>& EnabledTrails() {
  static std::vector<TrailRenderer*> trails;
  return trails;
}
}  // namespace

const std::vector<TrailRenderer*>& TrailRenderer::Enabled() { return EnabledTrails(); }
void TrailRenderer::OnEnable() { EnabledTrails().push_back(this); }
void TrailRenderer::OnDisable() {
  auto& l = EnabledTrails();
  l.erase(std::find(l.begin(), l.end(), this));
}

void TrailRenderer::LateUpdate() {
  const double now = Time::timeAsDouble();
  while (!points_.empty() && now - points_.back().born > time) points_.pop_back();
  // Expiry comes before this test, so a trail that stopped emitting still fades out.
  if (!emitting) return;
  Vector3 p = transform().position();
  if (points_.empty() || Distance(points_.front().position, p) >= minVertexDistance)
    points_.push_front({p, now});
  else
    points_.front().position = p;  // the head follows the object between laid points
}

float TrailRenderer::AgeFraction(const Point& p) const {
  // With time at 0.4, a point laid 0.1 s ago gives 0.25; a time of 0 gives 1 instead of a division
  // by zero.
  return time > 0.0f ? Mathf::Clamp01(static_cast<float>(Time::timeAsDouble() - p.born) / time) : 1.0f;
}

}  // namespace engine
