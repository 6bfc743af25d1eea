#include "game/hero/projectiles/ArchingProjectile.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIRect.h"

using namespace engine;

namespace Orvn {

namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
}  // namespace

void ArchingProjectile::Awake() {
  if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<Image>();
}

void ArchingProjectile::Initialize(const std::string& sprite, Vector2 start, Vector2 target, float angle) {
  if (Image* image = spriteRenderer.Get()) image->sprite = sprite;
  startPos = start;
  targetPos = target;
  arcHeight = angle;
  t = 0.0f;
}

void ArchingProjectile::UpdateMovement(float moveSpeed) {
  t = Mathf::Clamp01(t + Time::deltaTime() * moveSpeed);
  Vector2 p = SampleParabola(startPos, targetPos, arcHeight, t);
  // On the UI the points are canvas points, and the sprite's rect carries it there.
  if (auto* rect = rect_.Get(&gameObject())) {
    rect->anchorMin = rect->anchorMax = Vector2(0.0f);
    rect->anchoredPosition = p;
    return;
  }
  Vector3 at = transform().position();
  transform().SetPosition(Vector3(p.x, p.y, at.z));
}

Vector2 ArchingProjectile::Bezier(Vector2 a, Vector2 b, Vector2 c, float t) {
  return Lerp2(Lerp2(a, b, t), Lerp2(b, c, t), t);
}

Vector2 ArchingProjectile::SampleParabola(Vector2 start, Vector2 end, float angle, float t) {
  // Turned about the screen's normal: counter-clockwise on the screen for a positive angle.
  const float r = angle * Mathf::Deg2Rad;
  const Vector2 d = end - start;
  const Vector2 turned(d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r));
  return Bezier(start, start + turned * 0.5f, end, t);
}

}  // namespace Orvn
