#pragma once
// Virtual cameras: each computes a camera state (position, rotation, field of view)
// from its follow and look-at targets; the CameraBrain on the real camera shows
// the live one of highest priority and blends when that changes.
//
// Body (follow): position = follow target position + the follow offset turned by the
// target's yaw (its heading about world up), approached with per-axis damping.
// Aim (look at): rotation looks at the look-at target plus the tracked-object offset
// (in the target's yaw space). Without targets the camera keeps its own transform.
#include <functional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class MixingCamera;

struct CameraState {
  Vector3 position{0.0f};
  Quaternion rotation{1, 0, 0, 0};
  float fieldOfView = 60.0f;
};

CameraState BlendStates(const CameraState& a, const CameraState& b, float t);

class VirtualCamera : public Component {
 public:
  int priority = 10;
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  Vector3 followOffset{0, 4, -8};
  Vector3 trackedObjectOffset{0.0f};
  // Seconds to close most of the gap per axis (in the target's yaw space); 0 is instant.
  Vector3 damping{0.0f};
  float fieldOfView = 60.0f;
  // Orbit: the rig's input source (an axis from -1 to 1) turns the follow offset about world
  // up by orbitSpeed degrees a second at full deflection. None: no orbit.
  std::function<float()> orbitInput;
  float orbitSpeed = 0.0f;
  float OrbitAngle() const { return orbitAngle_; }

  // Advances the state by one frame of `dt` seconds and returns it.
  virtual const CameraState& UpdateState(float dt);
  const CameraState& state() const { return state_; }
  // Jumps to the desired state on the next update (no damping), e.g. after a teleport.
  void Snap() { snap_ = true; }
  // Child of a mixing camera: driven by its parent, never chosen alone.
  bool IsChildOfMixer() const;

  VirtualCamera();

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "VirtualCamera"; }

  static const std::vector<VirtualCamera*>& All();

 protected:
  CameraState state_;
  bool snap_ = true;
  bool followed_ = false;  // it has filmed a target
  float orbitAngle_ = 0.0f;  // degrees

  // Grows whenever a virtual camera (of any kind) is made: the one event that can give an
  // object a camera it had none of, so a cached "no camera here" stays true until it grows.
  static uint64_t Generation();

 private:
  // Whether the parent holds a mixer, remembered for the parent it was found on.
  mutable ObjectId mixerParent_;
  mutable Ref<MixingCamera> mixer_;
  mutable uint64_t mixerGeneration_ = 0;
  // exp() per axis for the last damping and frame length seen.
  Vector3 dampFor_{-1.0f};
  float dampDt_ = -1.0f;
  Vector3 dampFraction_{1.0f};
};

// Blends the states of its child virtual cameras (those on its direct children) by weight.
class MixingCamera : public VirtualCamera {
 public:
  static constexpr int kMaxChildren = 8;
  float weights[kMaxChildren] = {0.5f, 0.5f, 0, 0, 0, 0, 0, 0};

  void SetWeight(int childIndex, float weight);
  float GetWeight(int childIndex) const;
  std::vector<VirtualCamera*> ChildCameras() const;
  const CameraState& UpdateState(float dt) override;
  std::string TypeName() const override { return "MixingCamera"; }

 private:
  void CollectChildCameras(std::vector<VirtualCamera*>& out) const;
  // The first live camera component of each direct child, found once and checked each frame
  // against the children (same objects, same order) and the camera generation.
  void RefreshChildCache() const;
  struct ChildSlot {
    ObjectId child;
    Ref<VirtualCamera> camera;
  };
  mutable std::vector<ChildSlot> childCache_;
  mutable uint64_t childGeneration_ = 0;
  std::vector<VirtualCamera*> children_;  // kept between frames: blending allocates nothing
};

}  // namespace engine
