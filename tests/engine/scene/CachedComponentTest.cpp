/*
 * Checks that CachedComponent gives the same answer as a fresh GetComponent while components and
 * objects come and go. The fixture keeps one cache for a concrete type and one for an interface,
 * and asks both again after each change, so an answer left over from before would differ from the
 * lookup. Destroying is tried both deferred and immediate.
 */
#include "engine/scene/CachedComponent.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

class IMark {
 public:
  virtual ~IMark() = default;
  virtual int Value() const = 0;
};

class Mark final : public Component, public IMark {
 public:
  explicit Mark(int v) : v_(v) {}
  int Value() const override { return v_; }

 private:
  int v_;
};

class Other final : public Component {};

struct CachedComponentTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  CachedComponent<Mark> mark;
  CachedComponent<IMark> iface;  // an interface, not a component type

  // The cache must always answer what a fresh lookup answers.
  void ExpectSameAsLookup(GameObject& o, const char* when) {
    EXPECT_EQ(mark.Get(&o), o.GetComponent<Mark>()) << when;
    EXPECT_EQ(iface.Get(&o), o.GetComponent<IMark>()) << when;
  }
};

}  // namespace

TEST_F(CachedComponentTest, FollowsComponentsAddedAndDestroyed) {
  GameObject& o = scene.CreateObject("O");
  o.AddComponent<Other>();
  // Asking before any Mark exists gives the cache a miss, which the next AddComponent must undo.
  ExpectSameAsLookup(o, "none yet");
  EXPECT_EQ(mark.Get(&o), nullptr);

  Mark& a = o.AddComponent<Mark>(1);
  ExpectSameAsLookup(o, "one added after a miss");
  EXPECT_EQ(mark.Get(&o), &a);

  Mark& b = o.AddComponent<Mark>(2);
  ExpectSameAsLookup(o, "a second one added: the first still answers");

  scene.Destroy(a);
  ExpectSameAsLookup(o, "the first is being destroyed");
  // The first Mark still exists until the frame ends, but lookups already pass over it.
  EXPECT_EQ(mark.Get(&o), &b);
  EXPECT_EQ(iface.Get(&o)->Value(), 2);

  runtime.Step(0.02f);  // a is gone now
  ExpectSameAsLookup(o, "the first is gone");

  scene.DestroyImmediate(b);
  ExpectSameAsLookup(o, "both gone");
  EXPECT_EQ(mark.Get(&o), nullptr);
  EXPECT_EQ(mark.Get(nullptr), nullptr);
}

TEST_F(CachedComponentTest, MovesToAnotherObjectAndForgetsDestroyedOnes) {
  GameObject& first = scene.CreateObject("First");
  GameObject& second = scene.CreateObject("Second");
  first.AddComponent<Mark>(1);
  second.AddComponent<Mark>(2);
  EXPECT_EQ(mark.Get(&first)->Value(), 1);
  EXPECT_EQ(mark.Get(&second)->Value(), 2);
  // Going back to the first object shows that the answer belongs to the object asked about, not to
  // the last one seen.
  EXPECT_EQ(mark.Get(&first)->Value(), 1);

  // New objects may be built where a destroyed one was: the cache must not mistake them.
  for (int i = 0; i < 8; ++i) {
    scene.DestroyImmediate(*scene.Find(i == 0 ? "First" : "Again"));
    GameObject& again = scene.CreateObject("Again");
    // Only every other object gets a Mark, so an answer kept from the object before is wrong each
    // time.
    if (i % 2 == 0) again.AddComponent<Mark>(10 + i);
    ExpectSameAsLookup(again, "an object made after one was destroyed");
  }
}
