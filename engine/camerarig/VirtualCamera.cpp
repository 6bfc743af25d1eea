#include "engine/camerarig/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<VirtualCamera*>& Registry() {
  static std::vector<VirtualCamera*> all;
  return all;
}

Quaternion Yaw(const Transform& t) {
  Vector3 f = t.forward();
  f.y = 0.0f;
  return SqrMagnitude(f) > 1e-8f ? LookRotation(f, Vec3::up) : QuaternionIdentity();
}

float DampFraction(float damping, float dt) {
  if (damping <= 0.0f) return 1.0f;
  return 1.0f - std::exp(-dt * 4.6f / damping);  // ~99% of the gap closed after `damping` seconds
}

}  // namespace

CameraState BlendStates(const CameraState& a, const CameraState& b, float t) {
  t = Mathf::Clamp01(t);
  return {LerpUnclamped(a.position, b.position, t), SlerpUnclamped(a.rotation, b.rotation, t),
          Mathf::LerpUnclamped(a.fieldOfView, b.fieldOfView, t)};
}

const std::vector<VirtualCamera*>& VirtualCamera::All() { return Registry(); }

void VirtualCamera::OnEnable() {
  Registry().push_back(this);
  snap_ = true;
}

void VirtualCamera::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

bool VirtualCamera::IsChildOfMixer() const {
  Transform* p = transform().parent();
  return p && p->gameObject().GetComponent<MixingCamera>() != nullptr;
}

const CameraState& VirtualCamera::UpdateState(float dt) {
  CameraState desired;
  desired.fieldOfView = fieldOfView;
  desired.position = transform().position();
  desired.rotation = transform().rotation();
  if (Transform* f = follow.Get()) {
    Quaternion yaw = Yaw(*f);
    Vector3 target = f->position() + yaw * followOffset;
    if (snap_) {
      desired.position = target;
    } else {
      // Damp in the target's heading space so "behind" and "above" lag separately.
      Vector3 local = Inverse(yaw) * (target - state_.position);
      Vector3 step(local.x * DampFraction(damping.x, dt), local.y * DampFraction(damping.y, dt),
                   local.z * DampFraction(damping.z, dt));
      desired.position = state_.position + yaw * step;
    }
  }
  if (Transform* l = lookAt.Get()) {
    Vector3 aim = l->position() + Yaw(*l) * trackedObjectOffset - desired.position;
    if (SqrMagnitude(aim) > 1e-8f) desired.rotation = LookRotation(aim, Vec3::up);
  }
  state_ = desired;
  snap_ = false;
  return state_;
}

void MixingCamera::SetWeight(int i, float w) {
  if (i >= 0 && i < kMaxChildren) weights[i] = std::max(0.0f, w);
}

float MixingCamera::GetWeight(int i) const { return i >= 0 && i < kMaxChildren ? weights[i] : 0.0f; }

void MixingCamera::CollectChildCameras(std::vector<VirtualCamera*>& out) const {
  out.clear();
  for (Transform* c : transform().children())
    if (auto* v = c->gameObject().GetComponent<VirtualCamera>(); v && v->isActiveAndEnabled()) out.push_back(v);
}

std::vector<VirtualCamera*> MixingCamera::ChildCameras() const {
  std::vector<VirtualCamera*> out;
  CollectChildCameras(out);
  return out;
}

const CameraState& MixingCamera::UpdateState(float dt) {
  CollectChildCameras(children_);
  const std::vector<VirtualCamera*>& children = children_;
  float total = 0.0f;
  bool first = true;
  for (size_t i = 0; i < children.size() && i < kMaxChildren; ++i) {
    const CameraState& s = children[i]->UpdateState(dt);
    float w = weights[i];
    if (w <= 0.0f) continue;
    total += w;
    if (first) {
      state_ = s;
      first = false;
    } else {
      state_ = BlendStates(state_, s, w / total);  // running weighted mean
    }
  }
  if (first) VirtualCamera::UpdateState(dt);
  return state_;
}

}  // namespace engine
