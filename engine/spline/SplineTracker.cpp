#include "engine/spline/SplineTracker.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

void SplineTracker::SetPath(SplinePath* path) {
  path_ = path;
  hasResult_ = false;
  endReached_ = false;
  percent_ = 0.0;
  result_ = SplineSample{};
  if (path) UpdateTracking();
}

SplineSample SplineTracker::ProjectPosition(const Vector3& position) const {
  SplinePath* path = path_.Get();
  if (!hasResult_) return path->Project(position);
  double total = path->length();
  if (total <= 0.0) return path->Project(position);
  double window = searchDistance / total;
  double lo = std::max(0.0, result_.percent - window), hi = std::min(1.0, result_.percent + window);
  SplineSample near = path->Project(position, lo, hi);
  // Held at an edge of the stretch, the near answer is no local nearest point: the object left it.
  if ((near.percent <= lo && lo > 0.0) || (near.percent >= hi && hi < 1.0)) return path->Project(position);
  // The whole path wins only when its answer is nearer than dNear - switchMargin, so it is
  // searched only that far (and not at all when that is no distance).
  double dNear = Distance(near.position, position);
  if (!(dNear > switchMargin)) return near;
  SplineSample whole;
  if (!path->ProjectWithin(position, dNear - switchMargin, whole)) return near;
  double dWhole = Distance(whole.position, position);
  return dWhole + switchMargin < dNear ? whole : near;
}

void SplineTracker::UpdateTracking() {
  SplinePath* path = path_.Get();
  if (!path) return;
  const Vector3 position = transform().position();
  result_ = ProjectPosition(position);
  hasResult_ = true;

  const Vector3 delta = position - result_.position;
  const Quaternion rotation = result_.rotation();
  offsetFromPath_ = Inverse(rotation) * delta;
  percent_ = result_.percent;
  double total = path->length();
  if (total > 0.0) {
    // Past an end, keep counting along the end direction.
    float along = glm::dot(delta, result_.forward);
    if (result_.percent >= 1.0 && along > 0.0f) percent_ = 1.0 + along / total;
    if (result_.percent <= 0.0 && along < 0.0f) percent_ = along / total;
  }
  Apply(rotation);
  CheckEnd();
}

void SplineTracker::SetPercent(double percent) {
  SplinePath* path = path_.Get();
  if (!path) return;
  result_ = path->Evaluate(percent);
  hasResult_ = true;
  percent_ = result_.percent;
  offsetFromPath_ = Vector3(0.0f);
  Apply(result_.rotation());
  CheckEnd();
}

void SplineTracker::Apply(const Quaternion& rotation) {
  // Both at once mark the transform changed once, as two calls would leave it.
  if (applyPosition_ && applyRotation_)
    transform().SetPositionAndRotation(result_.position + rotation * offset, rotation);
  else if (applyPosition_)
    transform().SetPosition(result_.position + rotation * offset);
  else if (applyRotation_)
    transform().SetRotation(rotation);
}

void SplineTracker::CheckEnd() {
  if (result_.percent >= 1.0) {
    if (!endReached_) {
      endReached_ = true;
      onEndReached.Invoke();
    }
  } else {
    endReached_ = false;
  }
}

}  // namespace engine
