#include "game/hero/core/PickupCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/hero/core/CharacterCore.h"
#include "game/level/Collectable.h"

namespace Orvn {

void PickupCollector::Fit() {
  engine::BoxCollider* b = box.Get();
  engine::Transform* l = leftSkate.Get();
  engine::Transform* r = rightSkate.Get();
  if (!b || !l || !r) return;
  const float left = l->localPosition().x;
  const float right = r->localPosition().x;
  const engine::Vector3 size{std::abs(right - left) + 2.0f * skateRadius, kHeight, kDepth};
  const engine::Vector3 center{(left + right) * 0.5f, kHeight * 0.5f, 0.0f};
  // Unchanged sizes leave the physics world's boxes alone.
  if (b->size() != size) b->SetSize(size);
  if (b->center() != center) b->SetCenter(center);
}

void PickupCollector::OnTriggerEnter(engine::Collider& other) {
  CharacterCore* hero = core.Get();
  if (!hero) return;
  // A pickup carried by the end-of-level volume follows that volume's rules, which the
  // skates' own touch applies.
  if (other.gameObject().CompareTag(CharacterCore::kEolmTag)) return;
  if (auto* collectable = other.gameObject().GetComponent<Collectable>()) hero->CollectPickup(*collectable);
}

}  // namespace Orvn
