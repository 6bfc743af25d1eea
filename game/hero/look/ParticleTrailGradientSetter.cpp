/*
 * Stores a gradient and a main colour and writes them to the particle system's colour over
 * lifetime; the setters ignore calls while the component is disabled or has no particles.
 */
#include "game/hero/look/ParticleTrailGradientSetter.h"

namespace Orvn {

bool ParticleTrailGradientSetter::Running() const { return particles && isActiveAndEnabled(); }

void ParticleTrailGradientSetter::SetGradient(const engine::Gradient& g) {
  if (!Running()) return;
  gradient_ = g;
  ApplyGradient();
}

void ParticleTrailGradientSetter::SetMainColor(const engine::Color& c) {
  if (!Running()) return;
  mainColor_ = c;
  ApplyStartColor();
}

void ParticleTrailGradientSetter::ApplyGradient() {
  if (particles) particles->colorOverLifetime = gradient_;
}

void ParticleTrailGradientSetter::ApplyStartColor() {
  if (!particles) return;
  // Keep the trails' alpha keys; replace only their colour.
  auto alphas = particles->colorOverLifetime.alphaKeys();
  // Equal colour keys at both ends give one flat colour. The stored gradient is not changed, so
  // applying it later replaces this colour.
  particles->colorOverLifetime.SetKeys({{mainColor_, 0.0f}, {mainColor_, 1.0f}}, alphas);
}

}  // namespace Orvn
