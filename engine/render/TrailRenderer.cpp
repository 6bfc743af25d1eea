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
  if (!emitting) return;
  Vector3 p = transform().position();
  if (points_.empty() || Distance(points_.front().position, p) >= minVertexDistance)
    points_.push_front({p, now});
  else
    points_.front().position = p;  // the head follows the object between laid points
}

float TrailRenderer::AgeFraction(const Point& p) const {
  return time > 0.0f ? Mathf::Clamp01(static_cast<float>(Time::timeAsDouble() - p.born) / time) : 1.0f;
}

void ParticleSystem::Play(bool withChildren) {
  emitting = true;
  if (!withChildren) return;
  for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>()) ps->emitting = true;
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  for (auto& p : particles_) {
    p.age += dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
  if (!emitting) return;
  carry_ += rate * dt;
  auto next = [this] {  // small LCG: sparkles need no quality, only reproducibility
    seed_ = seed_ * 1664525u + 1013904223u;
    return (static_cast<float>(seed_ >> 8) / 16777216.0f) * 2.0f - 1.0f;
  };
  while (carry_ >= 1.0f) {
    carry_ -= 1.0f;
    Vector3 dir = Normalized(Vector3(next(), 1.0f + next() * 0.5f, next()));
    particles_.push_back({transform().position(), dir * speed, 0.0f});
  }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  Color c = colorOverLifetime.Evaluate(lifetime > 0 ? p.age / lifetime : 1.0f);
  return c * startColor;
}

}  // namespace engine
