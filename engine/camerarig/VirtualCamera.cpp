#include "engine/camerarig/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<VirtualCamera*>& Registry() {
  static std::vector<VirtualCamera*> all;
  return all;
}

uint64_t& CameraGeneration() {
  static uint64_t generation = 0;
  return generation;
}

Quaternion YawOf(const Transform& t) {
  Vector3 f = t.forward();
  f.y = 0.0f;
  return SqrMagnitude(f) > 1e-8f ? LookRotation(f, Vec3::up) : QuaternionIdentity();
}

// Every camera of the rig follows and aims at the same few targets (the hero, its body):
// a target's heading is worked out once per change of its pose. Reading forward() leaves
// the transform clean, so any later move grows its change count and misses here.
Quaternion Yaw(const Transform& t) {
  struct Entry {
    ObjectId id;
    uint32_t changes = 0;
    Quaternion yaw{1, 0, 0, 0};
  };
  static Entry recent[4];
  static size_t next = 0;
  for (const Entry& e : recent)
    if (e.id == t.Id() && e.changes == t.changeCount()) return e.yaw;
  Entry& e = recent[next];
  next = (next + 1) % std::size(recent);
  e.yaw = YawOf(t);
  e.id = t.Id();
  e.changes = t.changeCount();
  return e.yaw;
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

VirtualCamera::VirtualCamera() { ++CameraGeneration(); }

uint64_t VirtualCamera::Generation() { return CameraGeneration(); }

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
  if (!p) return false;
  // Still the same parent, and still the mixer found on it (a mixer never moves to another
  // object; one being destroyed no longer counts): the answer stands. With none found, only
  // a camera made since can have put one there.
  if (p->Id() == mixerParent_) {
    if (MixingCamera* m = mixer_.Get()) {
      if (!m->IsDestroying()) return true;
    } else if (mixerGeneration_ == CameraGeneration() && !mixer_.Id().generation) {
      return false;
    }
  }
  MixingCamera* found = p->gameObject().GetComponent<MixingCamera>();
  mixerParent_ = p->Id();
  mixer_ = found;
  mixerGeneration_ = CameraGeneration();
  return found != nullptr;
}

const CameraState& VirtualCamera::UpdateState(float dt) {
  CameraState desired;
  desired.fieldOfView = fieldOfView;
  // A camera that lost its target (the hero fell apart) holds the shot it had, rather than
  // jumping to where its own object sits; a camera that never follows films from its object.
  const bool hold = followed_ && !follow && !snap_;
  desired.position = hold ? state_.position : transform().position();
  desired.rotation = hold ? state_.rotation : transform().rotation();
  if (orbitInput && orbitSpeed != 0.0f)
    orbitAngle_ = std::fmod(orbitAngle_ + std::clamp(orbitInput(), -1.0f, 1.0f) * orbitSpeed * dt, 360.0f);
  if (Transform* f = follow.Get()) {
    Quaternion yaw = Yaw(*f);
    if (orbitAngle_ != 0.0f) yaw = yaw * AngleAxis(orbitAngle_, Vec3::up);
    Vector3 target = f->position() + yaw * followOffset;
    if (snap_) {
      desired.position = target;
    } else {
      // Damp in the target's heading space so "behind" and "above" lag separately.
      Vector3 local = Inverse(yaw) * (target - state_.position);
      if (damping != dampFor_ || dt != dampDt_) {
        dampFraction_ = {DampFraction(damping.x, dt), DampFraction(damping.y, dt), DampFraction(damping.z, dt)};
        dampFor_ = damping;
        dampDt_ = dt;
      }
      Vector3 step(local.x * dampFraction_.x, local.y * dampFraction_.y, local.z * dampFraction_.z);
      desired.position = state_.position + yaw * step;
    }
  }
  if (Transform* l = lookAt.Get()) {
    Vector3 aim = l->position() + Yaw(*l) * trackedObjectOffset - desired.position;
    if (SqrMagnitude(aim) > 1e-8f) desired.rotation = LookRotation(aim, Vec3::up);
  }
  state_ = desired;
  snap_ = false;
  if (follow) followed_ = true;
  return state_;
}

void MixingCamera::SetWeight(int i, float w) {
  if (i >= 0 && i < kMaxChildren) weights[i] = std::max(0.0f, w);
}

float MixingCamera::GetWeight(int i) const { return i >= 0 && i < kMaxChildren ? weights[i] : 0.0f; }

void MixingCamera::RefreshChildCache() const {
  const std::vector<Transform*>& children = transform().children();
  bool valid = childGeneration_ == CameraGeneration() && childCache_.size() == children.size();
  for (size_t i = 0; valid && i < children.size(); ++i) {
    const ChildSlot& slot = childCache_[i];
    if (children[i]->Id() != slot.child) {
      valid = false;
    } else if (slot.camera.Id().generation) {  // had a camera: it must still be there and staying
      VirtualCamera* v = slot.camera.Get();
      valid = v && !v->IsDestroying();
    }
  }
  if (valid) return;
  childCache_.clear();
  for (Transform* c : children) childCache_.push_back({c->Id(), c->gameObject().GetComponent<VirtualCamera>()});
  childGeneration_ = CameraGeneration();
}

void MixingCamera::CollectChildCameras(std::vector<VirtualCamera*>& out) const {
  out.clear();
  RefreshChildCache();
  for (const ChildSlot& slot : childCache_)
    if (VirtualCamera* v = slot.camera.Get(); v && v->isActiveAndEnabled()) out.push_back(v);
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
