/*
 * Exercises the object pool end to end with a prefab whose component counts its own lifecycle
 * callbacks. Each test gets a new runtime, scene and counters from the fixture, takes the shared
 * pool for a prefab, and moves objects out with Get and back with Release or Return. The pool's
 * own counts are then compared with the callback counts, so a wrong order of placing and enabling
 * shows up as well as a wrong total. The later tests cover double release, foreign objects, and
 * objects or pools destroyed from outside.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

struct Counts {
  int awake = 0, enable = 0, disable = 0, destroy = 0;
  // Starts at a position where no test places a gem, so a match proves that OnEnable really ran
  // and recorded it.
  Vector3 enabledAt{-1.0f};
};

class Gem final : public Component {
 public:
  explicit Gem(Counts& c) : c_(c) {}
  void Awake() override { ++c_.awake; }
  void OnEnable() override {
    ++c_.enable;
    // Sampling the position inside the callback is what reveals whether the object was placed
    // before or after it was enabled.
    c_.enabledAt = transform().position();
  }
  void OnDisable() override { ++c_.disable; }
  void OnDestroy() override { ++c_.destroy; }

 private:
  Counts& c_;
};

struct ObjectPoolTest : testing::Test {
  Runtime runtime;
  // Initialised from runtime, so it has to stay declared after it.
  Scene& scene = runtime.CreateScene("Main");
  Counts counts;
  Prefab gem{"Gem", [this](GameObject& root) {
               root.AddComponent<Gem>(counts);
               scene.CreateObject("Sparkle", &root.transform());
             }};
};

}  // namespace

TEST_F(ObjectPoolTest, HelloWorld) {
  // Gems fly to the counter and come back to the pool; the second flight reuses the first gem.
  ObjectPool& pool = ObjectPool::Shared(scene, gem);
  GameObject& first = pool.Get(Vector3(1, 2, 0), QuaternionIdentity());
  EXPECT_TRUE(first.activeInHierarchy());
  EXPECT_EQ(first.transform().position(), Vector3(1, 2, 0));
  EXPECT_EQ(counts.enabledAt, Vector3(1, 2, 0));
  EXPECT_EQ(pool.CountActive(), 1u);

  ObjectPool::Release(first);
  EXPECT_FALSE(first.activeInHierarchy());
  // A free object is parked under the pool's own transform; taking it again detaches it, as
  // checked below.
  EXPECT_EQ(first.transform().parent(), &pool.transform());
  EXPECT_EQ(pool.CountActive(), 0u);
  EXPECT_EQ(pool.CountFree(), 1u);

  GameObject& again = pool.Get(Vector3(5, 0, 0), QuaternionIdentity());
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.transform().parent(), nullptr);
  EXPECT_EQ(counts.enabledAt, Vector3(5, 0, 0)) << "OnEnable runs once the object is in its new place";
  EXPECT_EQ(counts.awake, 1);
  EXPECT_EQ(counts.enable, 2);
  EXPECT_EQ(counts.disable, 1);
  EXPECT_NE(again.transform().Find("Sparkle"), nullptr);
}

TEST_F(ObjectPoolTest, PrewarmedObjectsWaitAsleepUntilTaken) {
  ObjectPool& pool = ObjectPool::Shared(scene, gem);
  // Prewarm names a number of free objects to reach, not a number to add: the later call with 2
  // finds 3 free and creates nothing.
  pool.Prewarm(3);
  EXPECT_EQ(pool.CountFree(), 3u);
  EXPECT_EQ(counts.awake, 0);
  EXPECT_EQ(counts.enable, 0);
  pool.Prewarm(2);  // already enough
  EXPECT_EQ(pool.CountAll(), 3u);

  Gem* g = pool.Get<Gem>(Vector3(0), QuaternionIdentity());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(counts.awake, 1);
  EXPECT_EQ(counts.enable, 1);
  EXPECT_EQ(pool.CountActive(), 1u);
  EXPECT_EQ(pool.CountFree(), 2u);
}

TEST_F(ObjectPoolTest, GetMakesNewObjectsWhenNoneIsFree) {
  ObjectPool& pool = ObjectPool::Shared(scene, gem);
  GameObject& a = pool.Get();
  GameObject& b = pool.Get();
  EXPECT_NE(&a, &b);
  EXPECT_EQ(pool.CountActive(), 2u);
  EXPECT_EQ(counts.awake, 2);
}

TEST_F(ObjectPoolTest, SharedFindsThePoolByTemplateName) {
  ObjectPool& a = ObjectPool::Shared(scene, gem);
  // The empty builder shows that the name alone selects the pool.
  ObjectPool& b = ObjectPool::Shared(scene, Prefab{"Gem", {}});
  ObjectPool& other = ObjectPool::Shared(scene, Prefab{"Heart", [](GameObject&) {}});
  EXPECT_EQ(&a, &b);
  EXPECT_NE(&a, &other);
  EXPECT_EQ(a.gameObject().name(), "Pool(Gem)");
  EXPECT_EQ(a.transform().parent(), other.transform().parent());
}

TEST_F(ObjectPoolTest, MisuseIsReportedAndChangesNothing) {
  ObjectPool& pool = ObjectPool::Shared(scene, gem);
  ObjectPool& hearts = ObjectPool::Shared(scene, Prefab{"Heart", [](GameObject&) {}});
  GameObject& g = pool.Get();
  LogCapture log;

  pool.Release(g);
  pool.Release(g);  // a second release must not put it in the free list twice
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "released twice"));
  EXPECT_EQ(pool.CountFree(), 1u);
  // One object is free here, so x reuses it and y has to be newly built. A duplicate entry in the
  // free list would make both the same.
  GameObject& x = pool.Get();
  GameObject& y = pool.Get();
  EXPECT_NE(&x, &y) << "one object handed out twice";

  // Return is called on a specific pool and refuses an object of another one, leaving it active.
  hearts.Return(x);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "was not made by the pool of \"Heart\""));
  EXPECT_TRUE(x.activeInHierarchy());

  GameObject& stranger = scene.CreateObject("Stranger");
  ObjectPool::Release(stranger);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Stranger\" belongs to no pool"));
  // An object without a pool has nowhere to go back to, so Release destroys it.
  EXPECT_TRUE(stranger.IsDestroying());
}

TEST_F(ObjectPoolTest, ObjectsDestroyedElsewhereLeaveThePool) {
  ObjectPool& pool = ObjectPool::Shared(scene, gem);
  GameObject& a = pool.Get();
  pool.Get();
  scene.Destroy(a);
  EXPECT_EQ(pool.CountActive(), 1u);
  runtime.Step(0.02f);
  // The count already fell at Destroy; finishing the destruction in Step must not subtract the
  // object a second time.
  EXPECT_EQ(pool.CountActive(), 1u);
  pool.Prewarm(1);
  ASSERT_EQ(pool.transform().childCount(), 1u);
  scene.DestroyImmediate(pool.transform().GetChild(0)->gameObject());  // a free one
  EXPECT_EQ(pool.CountFree(), 0u);
  // The free list is empty again, so this Get builds an object, which joins the one still active
  // and makes 2.
  EXPECT_TRUE(pool.Get().activeInHierarchy());
  EXPECT_EQ(pool.CountActive(), 2u);
}

TEST_F(ObjectPoolTest, ReleasingAfterThePoolIsGoneDestroysTheObject) {
  ObjectPool* pool = &ObjectPool::Shared(scene, gem);
  GameObject& g = pool->Get();
  Ref<GameObject> ref(&g);
  scene.DestroyImmediate(pool->gameObject());
  LogCapture log;
  ObjectPool::Release(g);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "belongs to no pool"));
  runtime.Step(0.02f);
  EXPECT_FALSE(ref);
}
