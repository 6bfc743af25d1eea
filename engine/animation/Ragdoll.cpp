/*
 * Setup records the drawn parts and their rest pose, SetState switches between that pose and a
 * fall, and FixedUpdate moves the parts while the state is Dead. Gravity and spin are integrated
 * here by hand for each part.
 */
#include "engine/animation/Ragdoll.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void Ragdoll::Setup(Transform& bodyRoot, int characterLayer, int ragdollLayer) {
  characterLayer_ = characterLayer;
  ragdollLayer_ = ragdollLayer;
  parts_.clear();
  attached_.clear();
  // Children of an attached object are still visited, so an untagged one that draws becomes a
  // part. The local pose stored here is what a return to Alive restores.
  std::vector<Transform*> stack{&bodyRoot};
  uint32_t n = 0;
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().SetLayer(characterLayer);
    if (t->gameObject().CompareTag(kAttachedTag)) {
      attached_.emplace_back(t);
    } else if (t != &bodyRoot && t->gameObject().GetComponent<MeshRenderer>()) {
      // A fixed spread of spins so the fall looks alive yet stays reproducible.
      float k = static_cast<float>(++n);
      parts_.push_back({t, t->localPosition(), t->localRotation(), {},
                        {60.0f * std::sin(k * 1.7f), 90.0f * std::cos(k * 0.9f), 45.0f * std::sin(k * 2.3f)}});
    }
    for (Transform* c : t->children()) stack.push_back(c);
  }
}

void Ragdoll::SetState(State s) {
  // Repeating Dead must not reset the velocities of parts already falling.
  if (s == state_) return;
  state_ = s;
  for (const Ref<Transform>& a : attached_)
    if (Transform* t = a.Get()) t->gameObject().SetLayer(s == State::Dead ? ragdollLayer_ : characterLayer_);
  for (Part& p : parts_) {
    Transform* t = p.t.Get();
    if (!t) continue;
    t->gameObject().SetLayer(s == State::Dead ? ragdollLayer_ : characterLayer_);
    if (s == State::Dead) {
      // Copied once at the switch, so inheritedVelocity has to be set before
      // SetState(State::Dead).
      p.velocity = inheritedVelocity;
    } else {
      t->SetLocalPositionAndRotation(p.restLocalPosition, p.restLocalRotation);
      p.velocity = {};
    }
  }
}

void Ragdoll::FixedUpdate() {
  if (state_ != State::Dead) return;
  const float dt = Time::fixedDeltaTime();
  for (Part& p : parts_) {
    Transform* t = p.t.Get();
    if (!t) continue;
    Vector3 pos = t->position();
    // A part at or below the ground height keeps its pose, while the others go on falling.
    if (pos.y <= groundHeight) continue;
    // Velocity changes before position: from rest with a 0.02 s step, it reaches -0.196 and the
    // part drops about 0.004.
    p.velocity += Vector3(0, -9.81f, 0) * dt;
    t->SetPositionAndRotation(pos + p.velocity * dt, Euler(p.spin * dt) * t->rotation());
  }
}

}  // namespace engine
