#pragma once
// Colours a particle system's trails: a whole gradient, or one main colour that
// keeps the trails' current transparency.
#include "engine/math/Gradient.h"
#include "engine/render/ParticleSystem.h"

namespace Orvn {

class ParticleTrailGradientSetter : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particles;

  const engine::Gradient& Gradient() const { return gradient_; }
  void SetGradient(const engine::Gradient& g);
  const engine::Color& MainColor() const { return mainColor_; }
  void SetMainColor(const engine::Color& c);
  void ApplyGradient();
  void ApplyStartColor();
  std::string TypeName() const override { return "ParticleTrailGradientSetter"; }

 private:
  bool Running() const;
  engine::Gradient gradient_;
  engine::Color mainColor_{1, 1, 1, 1};
};

}  // namespace Orvn
