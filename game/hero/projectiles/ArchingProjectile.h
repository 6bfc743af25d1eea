#pragma once
// A sprite on the UI plane flying from one point to another on a bent arc: a
// quadratic Bezier whose control point is the midpoint direction turned by an angle.
#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/CachedComponent.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace Orvn {

class ArchingProjectile : public engine::Component {
 public:
  float speed = 10.0f;
  // The arc's angle in degrees once initialized.
  float arcHeight = 1.0f;
  float t = 0.0f;
  engine::Vector2 startPos{0.0f};
  engine::Vector2 targetPos{0.0f};
  engine::Ref<engine::Image> spriteRenderer;
  // Runs once when the flight lands (its controller calls it), so a counter can count it.
  std::function<void()> onLanded;

  void Initialize(const std::string& sprite, engine::Vector2 startPos, engine::Vector2 targetPos, float arcHeight);
  // Advances by frame time x speed; with speed 1 the flight lasts one second.
  void UpdateMovement(float speed);
  bool ReachedTargetPos() const { return t >= 0.99f; }

  static engine::Vector2 SampleParabola(engine::Vector2 start, engine::Vector2 end, float angle, float t);
  static engine::Vector2 Bezier(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, float t);

  void Awake() override;
  std::string TypeName() const override { return "ArchingProjectile"; }

 private:
  // Asked on every frame of a flight (gems fly to the counter by the dozen).
  engine::CachedComponent<engine::UIRect> rect_;
};

}  // namespace Orvn
