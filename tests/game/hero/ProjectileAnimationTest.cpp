/*
 * Checks the flight of collected gems across the UI, from a burst spawned by the controller down
 * to a single projectile on its arc. The controller makes projectiles from its prefab one interval
 * apart, moves them until they arrive and calls back once its list is empty. The last test does
 * without the controller and moves one projectile by hand.
 */
#include <gtest/gtest.h>

#include "engine/haptics/Haptics.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/hero/projectiles/ProjectileAnimationController.h"

using namespace engine;
using namespace Orvn;

namespace {

struct GemFlight : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("UI");
  ProjectileAnimationController* controller = nullptr;
  void SetUp() override {
    Haptics::Instance().Reset();
    GameObject& o = scene.CreateObject("Projectiles");
    // The object stays inactive until the prefab is set, so the controller does not wake up
    // without one.
    o.SetActive(false);
    controller = &o.AddComponent<ProjectileAnimationController>();
    controller->projectilePrefab = Prefab{"Gem", [](GameObject& root) {
                                            root.AddComponent<Image>();
                                            root.AddComponent<ArchingProjectile>();
                                          }};
    o.SetActive(true);
  }
};

TEST_F(GemFlight, EightyAskedFiftyLeaveWithinAQuarterSecondAndAllArrive) {
  const float frame = 0.005f;  // one frame per spawn interval
  bool done = false;
  controller->SpawnMultiple("Gem", 80, {100, 100}, {900, 1700}, [&] { done = true; });
  std::vector<int> counts;
  int spawned = 1;  // the first leaves at once
  EXPECT_EQ(controller->ActiveInstanceCount(), 1);
  for (int i = 0; i < 60 && spawned < 50; ++i) {
    runtime.Step(frame);
    spawned = controller->ActiveInstanceCount();
    counts.push_back(spawned);
  }
  ASSERT_EQ(spawned, 50);
  // One more every 0.005 s: fifty within 0.25 s.
  EXPECT_LE(counts.size(), 51u);
  EXPECT_GE(counts.size(), 49u);
  EXPECT_EQ(ProjectileAnimationController::Instance(), controller);
  runtime.Run(300, 0.01f);
  EXPECT_TRUE(done);
  EXPECT_EQ(controller->ActiveInstanceCount(), 0);
  // Each arrival gives one tick, so the count follows the fifty gems spawned, not the eighty asked
  // for.
  EXPECT_EQ(Haptics::Instance().Count(HapticTypes::Selection), 50);
}

TEST_F(GemFlight, NothingAskedStillCallsBackOnceTheListIsEmpty) {
  int calls = 0;
  controller->SpawnMultiple("Gem", 0, {0, 0}, {1, 1}, [&] { ++calls; });
  controller->SpawnMultiple("Gem", -5, {0, 0}, {1, 1}, [&] { ++calls; });
  runtime.Run(3, 0.02f);
  // Zero and negative amounts spawn nothing, yet each call still gets its own callback.
  EXPECT_EQ(calls, 2);
}

TEST_F(GemFlight, AGemFliesOneSecondOnABentArcToItsTarget) {
  GameObject& o = scene.CreateObject("Gem");
  o.AddComponent<Image>();
  auto& gem = o.AddComponent<ArchingProjectile>();
  gem.Initialize("Emerald", {0, 0}, {100, 0}, 15.0f);
  EXPECT_EQ(o.GetComponent<Image>()->sprite, "Emerald");
  Vector2 mid = ArchingProjectile::SampleParabola({0, 0}, {100, 0}, 15.0f, 0.5f);
  // Halfway, x is the mean of the straight midpoint 50 and that midpoint turned by 15 degrees: 25
  // + 24.15 = 49.15. The turn lifts y by 25 x sin 15, about 6.5, and a negative angle mirrors it
  // downwards.
  EXPECT_NEAR(mid.x, 50.0f * 0.5f + 25.0f * std::cos(15.0f * Mathf::Deg2Rad), 1e-3f);
  EXPECT_GT(mid.y, 5.0f);  // bent off the straight line
  EXPECT_LT(ArchingProjectile::SampleParabola({0, 0}, {100, 0}, -15.0f, 0.5f).y, -5.0f);
  int frames = 0;
  // The limit of 200 ends the loop if the gem does not arrive; one second at 0.02 s should take
  // about 50 frames.
  while (!gem.ReachedTargetPos() && frames < 200) {
    runtime.Step(0.02f);
    gem.UpdateMovement(1.0f);
    ++frames;
  }
  EXPECT_NEAR(frames, 50, 1);
  EXPECT_NEAR(o.transform().position().x, 100.0f, 1.0f);
  EXPECT_NEAR(o.transform().position().y, 0.0f, 1.0f);
}

}  // namespace
