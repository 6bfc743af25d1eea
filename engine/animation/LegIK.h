#pragma once
// Full-body IK, the least the hero needs: two legs (thigh, calf, foot bones) whose
// feet are pinned to target transforms by an analytic two-bone solve after every
// frame. Each foot effector has a position weight; `reach` lets a leg stretch a
// little past its length (0 = none, 0.2 = 20 %).
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

struct LegChain {
  Ref<Transform> thigh, calf, foot;
  Ref<Transform> target;      // the foot effector's target
  float positionWeight = 1.0f;
  float relativePositionWeight = 1.0f;
  float reach = 0.0f;
  Vector3 bendHint{0, 0, 1};  // knees bend toward the hero's forward
};

class LegIK : public Component {
 public:
  LegChain leftLeg, rightLeg;
  Ref<Transform> rootNode;  // found by DetectReferences
  bool solverEnabled = true;

  // Finds thigh/calf/foot bones by name under `root` ("LeftThigh", "LeftCalf", "LeftFoot", ...).
  bool DetectReferences(Transform& root);
  bool HasReferences() const;
  void LateUpdate() override;
  std::string TypeName() const override { return "LegIK"; }

  // Solves one chain now (exposed for tests).
  static void Solve(LegChain& leg);
};

}  // namespace engine
