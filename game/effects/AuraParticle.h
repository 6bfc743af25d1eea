#pragma once
// A burst in a given colour: the aura's start colour is set, then the root system plays
// with every particle system below it.
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace Orvn {

class AuraParticle : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> rootParticle;
  engine::Ref<engine::ParticleSystem> auraParticle;

  void Play(const engine::Color& color);
  std::string TypeName() const override { return "AuraParticle"; }
};

}  // namespace Orvn
