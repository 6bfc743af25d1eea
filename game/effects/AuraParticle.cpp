/*
 * Tints and plays the effect, checking the two references separately, so a missing aura still lets
 * the root play.
 */
#include "game/effects/AuraParticle.h"

namespace Orvn {

void AuraParticle::Play(const engine::Color& color) {
  if (engine::ParticleSystem* aura = auraParticle.Get()) aura->startColor = color;
  if (engine::ParticleSystem* root = rootParticle.Get()) root->Play(true);
}

}  // namespace Orvn
