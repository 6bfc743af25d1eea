/*
 * Spawns pooled sprites from a coroutine and flies them from Update, with gemInstances as the link
 * between the two. The coroutine adds sprites to the list; Update moves them, takes out the
 * arrived ones and returns them to the pool. Completion is reported once the list is empty, and
 * since flights share that list, overlapping ones wait for each other's sprites too.
 */
#include "game/hero/projectiles/ProjectileAnimationController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/haptics/Haptics.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalRandomSource.h"

using namespace engine;

namespace Orvn {

void ProjectileAnimationController::Awake() {
  if (instance_ && instance_.Get() != this) LogWarning("a second controller takes over the gem flights");
  instance_ = this;
}

void ProjectileAnimationController::OnDestroy() {
  // A controller that has already been replaced must not clear its successor's registration.
  if (instance_.Get() == this) instance_.Reset();
}

void ProjectileAnimationController::SpawnMultiple(const std::string& sprite, int amount, Vector2 from, Vector2 to,
                                                  std::function<void()> onCompleteCallback,
                                                  std::function<void(int, int)> onEachLanded) {
  StartRoutine(SpawnGemInstancesIE(sprite, amount, from, to, std::move(onCompleteCallback), std::move(onEachLanded)));
}

// The parameters are taken by value because the coroutine still needs them after SpawnMultiple has
// returned.
Routine ProjectileAnimationController::SpawnGemInstancesIE(std::string sprite, int amount, Vector2 from, Vector2 to,
                                                           std::function<void()> onCompleteCallback,
                                                           std::function<void(int, int)> onEachLanded) {
  // Asking for 200 with MaxAmount at 50 flies 50, and 50 is also the total handed to onEachLanded.
  // Zero or less spawns nothing, yet completion still runs once the list is empty.
  const int n = std::min(MaxAmount, amount);
  // Shared by the landing callbacks of this one flight, so the count lives as long as any of them
  // does.
  auto landed = std::make_shared<int>(0);
  if (n > 0 && projectilePrefab) {
    const float interval = 0.25f / static_cast<float>(n);
    ObjectPool& pool = ObjectPool::Shared(scene(), projectilePrefab);
    for (int i = 0; i < n; ++i) {
      // A uniform point in the unit disc.
      const float angle = GlobalRandomSource::Range(0.0f, 2.0f * Mathf::PI);
      // The square root keeps the spread even: half of the points fall within radius 0.707, which
      // holds half of the disc's area. The raw value would crowd them at the centre.
      const float radius = std::sqrt(GlobalRandomSource::Value());
      const Vector2 start = from + Vector2(std::cos(angle), std::sin(angle)) * radius * 0.5f;
      // Under the controller, so sprites of a controller on the UI are drawn with the UI.
      if (auto* p = pool.Get<ArchingProjectile>(Vector3(start.x, start.y, 0.0f), QuaternionIdentity(), &transform())) {
        p->Initialize(sprite, start, to, GlobalRandomSource::Range(-15.0f, 15.0f));
        // Initialize does not touch onLanded, so anything left on a reused sprite is dropped here.
        p->onLanded = nullptr;
        if (onEachLanded) p->onLanded = [onEachLanded, landed, n] { onEachLanded(++*landed, n); };
        gemInstances.emplace_back(p);
      }
      co_await WaitSeconds(interval);
    }
  }
  while (!gemInstances.empty()) co_await NextFrame();
  if (onCompleteCallback) onCompleteCallback();
}

void ProjectileAnimationController::Update() {
  if (gemInstances.empty()) return;
  // Landing callbacks run after the sweep: one may start another flight.
  std::vector<std::function<void()>> landings;
  for (auto& r : gemInstances)
    if (ArchingProjectile* p = r.Get()) p->UpdateMovement(1.0f);
  std::erase_if(gemInstances, [&landings](const Ref<ArchingProjectile>& r) {
    ArchingProjectile* p = r.Get();
    if (!p) return true;  // destroyed by someone else
    if (!p->ReachedTargetPos()) return false;
    // Moved out before the release, so the callback no longer depends on the pooled sprite.
    if (p->onLanded) landings.push_back(std::move(p->onLanded));
    p->onLanded = nullptr;
    ObjectPool::Release(p->gameObject());
    Haptics::Instance().Play(HapticTypes::Selection);
    return true;
  });
  for (auto& landed : landings) landed();
}

}  // namespace Orvn
