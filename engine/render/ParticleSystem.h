#pragma once
// Points thrown from an emitter that age, move, fall and fade: a skate's sparkles, a prize's
// confetti. While emitting, a steady stream of `rate` a second; Play() also throws `burst` at
// once and, with `duration` above 0, emits for that long only. In local space the particles
// sit around the emitter and move with it (a burst on a UI panel: the front end draws them
// around the panel's rect, in canvas units); otherwise they stay where they were thrown.
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vector3 position, velocity;
    float age = 0.0f;
    Color tint{1, 1, 1, 1};
  };
  bool emitting = true;
  // Play() whenever the object is shown (an effect shown by activating it).
  bool playOnEnable = false;
  float rate = 30.0f;  // per second
  int burst = 0;
  float duration = 0.0f;
  float lifetime = 0.5f;
  float speed = 1.0f;
  // Sideways share of a throw: 1 about a cone around up, larger flatter and wider.
  float spread = 1.0f;
  Vector3 gravity{0, 0, 0};
  float size = 0.08f;
  Color startColor{1, 1, 1, 1};
  Gradient colorOverLifetime;
  // When set, each particle takes one of these in turn (confetti), times startColor.
  std::vector<Color> palette;
  bool trails = true;
  bool localSpace = false;
  // The particles' renderer material (shared, owned elsewhere); none draws them untextured.
  Material* material = nullptr;

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  // Starts emitting; with children, every particle system below it in the hierarchy too.
  void Play(bool withChildren = true);
  // Stops emitting; the particles in the air live out their lifetime.
  void Stop() { emitting = false; }
  void Clear() { particles_.clear(); }
  bool IsAlive() const { return emitting || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Where a particle is in the world (local-space particles follow the emitter).
  Vector3 WorldPosition(const Particle& p) const;
  Color ColorOf(const Particle& p) const;
  // Every enabled system, in the order they were enabled (what the front end draws).
  static const std::vector<ParticleSystem*>& Enabled();
  std::string TypeName() const override { return "ParticleSystem"; }

 private:
  void Emit(int count);
  float Next();  // in [-1, 1)

  std::vector<Particle> particles_;
  float carry_ = 0.0f;
  float emitLeft_ = 0.0f;  // of a timed Play(); 0 emits until stopped
  uint32_t seed_ = 12345u;
  size_t paletteNext_ = 0;
};

}  // namespace engine
