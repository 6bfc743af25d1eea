/*
 * Runs simple particle effects: Play starts emission with a burst, Update moves and retires
 * particles and then emits new ones at a steady rate, and the enabled list gives access to the
 * active systems. Emission and particle life are separate, so living particles play out after
 * emission ends.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
std::vector<ParticleSystem*>& EnabledSystems() {
  static std::vector<ParticleSystem*> systems;
  return systems;
}
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::Enabled() { return EnabledSystems(); }

void ParticleSystem::OnEnable() {
  EnabledSystems().push_back(this);
  if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
  auto& l = EnabledSystems();
  l.erase(std::find(l.begin(), l.end(), this));
  // Hidden means gone: shown again, it starts from nothing.
  if (playOnEnable) particles_.clear();
}

void ParticleSystem::Play(bool withChildren) {
  emitting = true;
  emitLeft_ = duration;
  carry_ = 0.0f;
  Emit(burst);
  if (!withChildren) return;
  for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>())
    if (ps != this) ps->Play(false);
}

float ParticleSystem::Next() {  // small LCG: sparkles need no quality, only reproducibility
  seed_ = seed_ * 1664525u + 1013904223u;
  // Dividing by 2^24 and stretching gives -1 up to, but not including, 1: a shifted value of
  // 12582912 becomes 0.75, then 0.5.
  return (static_cast<float>(seed_ >> 8) / 16777216.0f) * 2.0f - 1.0f;
}

void ParticleSystem::Emit(int count) {
  const Vector3 from = localSpace ? Vector3(0.0f) : transform().position();
  for (int i = 0; i < count; ++i) {
    // The upward part stays between 0.5 and 1.5, so particles never start downwards and the vector
    // is never zero.
    Vector3 dir = Normalized(Vector3(Next() * spread, 1.0f + Next() * 0.5f, Next() * spread));
    Color tint{1, 1, 1, 1};
    if (!palette.empty()) tint = palette[paletteNext_++ % palette.size()];
    particles_.push_back({from, dir * speed, 0.0f, tint});
  }
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Runs before emission, so new particles start at age 0 and first move next update.
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
  if (!emitting) return;
  // A duration of 0 or less emits until `emitting` is cleared.
  if (duration > 0.0f) {
    emitLeft_ -= dt;
    if (emitLeft_ <= 0.0f) {
      emitting = false;
      return;
    }
  }
  carry_ += rate * dt;
  const int count = static_cast<int>(carry_);
  // Keeps the fraction for later frames: 0.8 emits none, the next 0.8 makes 1.6, emits one and
  // leaves 0.6.
  carry_ -= static_cast<float>(count);
  Emit(count);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  return localSpace ? transform().TransformPoint(p.position) : p.position;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  Color c = colorOverLifetime.Evaluate(lifetime > 0 ? p.age / lifetime : 1.0f);
  return c * startColor * p.tint;
}

}  // namespace engine
