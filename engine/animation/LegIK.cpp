/*
 * After the frame's updates, each leg is bent so that its foot meets its target. The solve works
 * on world positions: it places the knee with the law of cosines, turns the thigh, then turns the
 * calf from the positions that result. Bones have to be found or assigned first, since a chain
 * with a missing bone or target is skipped.
 */
#include "engine/animation/LegIK.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

// The search is depth first and includes the root; a name that is not found leaves a null bone and
// makes the result false.
bool LegIK::DetectReferences(Transform& root) {
  auto find = [&](const char* name) -> Transform* {
    std::vector<Transform*> stack{&root};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      if (t->gameObject().name() == name) return t;
      for (Transform* c : t->children()) stack.push_back(c);
    }
    return nullptr;
  };
  leftLeg.thigh = find("LeftThigh");
  leftLeg.calf = find("LeftCalf");
  leftLeg.foot = find("LeftFoot");
  rightLeg.thigh = find("RightThigh");
  rightLeg.calf = find("RightCalf");
  rightLeg.foot = find("RightFoot");
  rootNode = &root;
  return HasReferences();
}

bool LegIK::HasReferences() const {
  return leftLeg.thigh && leftLeg.calf && leftLeg.foot && rightLeg.thigh && rightLeg.calf && rightLeg.foot;
}

void LegIK::Solve(LegChain& leg) {
  Transform *thigh = leg.thigh.Get(), *calf = leg.calf.Get(), *foot = leg.foot.Get(), *target = leg.target.Get();
  if (!thigh || !calf || !foot || !target || leg.positionWeight <= 0.0f) return;
  Vector3 a = thigh->position(), b = calf->position(), c = foot->position();
  // The weight blends from the current foot position, so 0.5 aims halfway to the target.
  Vector3 goal = LerpUnclamped(c, target->position(), Mathf::Clamp01(leg.positionWeight));
  float upper = Distance(a, b), lower = Distance(b, c);
  if (upper < 1e-5f || lower < 1e-5f) return;
  Vector3 toGoal = goal - a;
  float d = Magnitude(toGoal);
  if (d < 1e-5f) return;
  float maxLen = (upper + lower) * (1.0f + std::max(0.0f, leg.reach));
  // Stopping just short of full length keeps the triangle valid. With both bones 0.5 and the goal
  // 0.8 away, cosA is 0.8, so the thigh leans about 37 degrees off the line to the goal.
  float reachable = std::min(d, (upper + lower) * 0.9999f);
  // Knee angle from the law of cosines; the knee lies in the plane of the bend hint.
  float cosA = Mathf::Clamp((upper * upper + reachable * reachable - lower * lower) / (2 * upper * reachable), -1.0f, 1.0f);
  Vector3 dir = toGoal / d;
  Vector3 hint = thigh->parent() ? thigh->parent()->TransformDirection(leg.bendHint) : leg.bendHint;
  Vector3 side = glm::cross(dir, hint);
  // A hint parallel to the leg gives no bend plane, so the right axis stands in.
  if (SqrMagnitude(side) < 1e-8f) side = glm::cross(dir, Vec3::right);
  side = glm::normalize(side);
  Vector3 bendDir = glm::normalize(glm::cross(side, dir));
  float angle = std::acos(cosA);
  Vector3 knee = a + (dir * std::cos(angle) + bendDir * std::sin(angle)) * upper;
  // Turn the thigh so the calf sits at the knee, then the calf so the foot reaches the goal.
  thigh->SetRotation(FromToRotation(b - a, knee - a) * thigh->rotation());
  // Read again because turning the thigh moved the calf and foot with it.
  Vector3 footNow = foot->position(), kneeNow = calf->position();
  Vector3 footGoal = d > maxLen ? a + dir * maxLen : goal;
  calf->SetRotation(FromToRotation(footNow - kneeNow, footGoal - kneeNow) * calf->rotation());
  // Rotation alone cannot pass the bones' length: with bones totalling 1.0, reach 0.1 and a goal
  // 1.2 away, the foot is moved to 1.1.
  if (d > upper + lower) {
    // Stretch within the allowed reach: move the foot along the leg.
    Vector3 excess = footGoal - foot->position();
    foot->SetPosition(foot->position() + excess);
  }
}

void LegIK::LateUpdate() {
  if (!solverEnabled) return;
  Solve(leftLeg);
  Solve(rightLeg);
}

}  // namespace engine
