#pragma once
// Flies gems (or any currency sprite) across the UI to a counter: up to MaxAmount
// pooled sprites leave within a quarter of a second, each on its own bent arc, and
// a callback runs once the last one has arrived. Another, when given, runs as each one
// lands with how many have landed of how many fly, so counters can count them in.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "game/hero/projectiles/ArchingProjectile.h"

namespace Orvn {

class ProjectileAnimationController : public engine::Component {
 public:
  // The ArchingProjectile template; its pool lives in this controller's scene.
  engine::Prefab projectilePrefab;
  std::vector<engine::Ref<ArchingProjectile>> gemInstances;
  int MaxAmount = 50;

  // The one controller of the running game; none before one woke.
  static ProjectileAnimationController* Instance() { return instance_.Get(); }

  void SpawnMultiple(const std::string& sprite, int amount, engine::Vector2 from, engine::Vector2 to,
                     std::function<void()> onCompleteCallback = {},
                     std::function<void(int landed, int flying)> onEachLanded = {});
  int ActiveInstanceCount() const { return static_cast<int>(gemInstances.size()); }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  std::string TypeName() const override { return "ProjectileAnimationController"; }

 private:
  engine::Routine SpawnGemInstancesIE(std::string sprite, int amount, engine::Vector2 from, engine::Vector2 to,
                                      std::function<void()> onCompleteCallback,
                                      std::function<void(int, int)> onEachLanded);
  static inline engine::Ref<ProjectileAnimationController> instance_;
};

}  // namespace Orvn
