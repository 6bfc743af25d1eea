#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <random>

#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

bool SameBits(const Matrix4& a, const Matrix4& b) { return std::memcmp(&a, &b, sizeof(Matrix4)) == 0; }

Matrix4 LocalMatrix(const Transform& t) {
  Matrix4 m = glm::mat4_cast(t.localRotation());
  m[0] *= t.localScale().x;
  m[1] *= t.localScale().y;
  m[2] *= t.localScale().z;
  m[3] = glm::vec4(t.localPosition(), 1.0f);
  return m;
}

}  // namespace

// World values are what the plain products give, bit for bit, however they are read: replays
// depend on it.
TEST(Transform, WorldValuesAreTheExactProductsOfParentAndLocal) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-50.0f, 50.0f), angle(-180.0f, 180.0f), scale(0.1f, 3.0f);
  Transform* parent = nullptr;
  std::vector<Transform*> chain;
  for (int i = 0; i < 6; ++i) {
    Transform& t = scene.CreateObject("t", parent).transform();
    t.SetLocalPositionAndRotation({pos(rng), pos(rng), pos(rng)}, Euler(Vector3(angle(rng), angle(rng), angle(rng))));
    t.SetLocalScale({scale(rng), scale(rng), scale(rng)});
    chain.push_back(&t);
    parent = &t;
  }
  for (int round = 0; round < 50; ++round) {
    chain[rng() % chain.size()]->SetLocalRotation(Euler(Vector3(angle(rng), angle(rng), angle(rng))));
    chain[rng() % chain.size()]->SetLocalPosition({pos(rng), pos(rng), pos(rng)});
    if (round % 4 == 3) chain[rng() % chain.size()]->SetLocalScale({scale(rng), scale(rng), scale(rng)});
    // Matrices and rotations are recomputed apart: some rounds read only one of them.
    const bool readMatrices = round % 3 != 1, readRotations = round % 3 != 2;
    Matrix4 expected = LocalMatrix(*chain[0]);
    Quaternion expectedRotation = chain[0]->localRotation();
    for (size_t i = 0; i < chain.size(); ++i) {
      if (i > 0) {
        expected = expected * LocalMatrix(*chain[i]);
        expectedRotation = glm::normalize(expectedRotation * chain[i]->localRotation());
      }
      if (readMatrices) {
        ASSERT_TRUE(SameBits(chain[i]->localToWorldMatrix(), expected)) << "round " << round << ", depth " << i;
      }
      // The inverse is kept between reads: it must follow every change above it too.
      if (round % 2 == 0) {
        ASSERT_TRUE(SameBits(chain[i]->worldToLocalMatrix(), glm::inverse(expected))) << "round " << round << ", depth " << i;
      }
      if (readRotations) {
        const Quaternion q = chain[i]->rotation();
        ASSERT_EQ(std::memcmp(&q, &expectedRotation, sizeof q), 0) << "round " << round << ", depth " << i;
      }
    }
  }
}

// Setting the value a transform already holds moves nothing: watchers of it and of its children
// (the physics world, cameras, paths) go on trusting what they read. Any other bits, even a
// zero of the other sign, are a move.
TEST(Transform, OnlyADifferentValueMarksTheSubtreeMoved) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  Transform& parent = scene.CreateObject("parent").transform();
  Transform& child = scene.CreateObject("child", &parent).transform();
  // A rotation is kept normalised: the same one is the same value set, not the normalised one.
  const Vector3 p{1, 0, 2}, s{1, 2, 1};
  const Quaternion q = Euler(Vector3(0, 30, 0));
  parent.SetLocalPositionAndRotation(p, q);
  parent.SetLocalScale(s);
  child.SetLocalPosition({0, 1, 0});
  struct Case {
    const char* what;
    std::function<void()> set;
    bool moves;
  };
  const Case cases[] = {
      {"the same position", [&] { parent.SetLocalPosition(p); }, false},
      {"the same rotation", [&] { parent.SetLocalRotation(q); }, false},
      {"the same scale", [&] { parent.SetLocalScale(s); }, false},
      {"the same pose", [&] { parent.SetLocalPositionAndRotation(p, q); }, false},
      {"another position", [&] { parent.SetLocalPosition({1, 0, 3}); }, true},
      {"a zero of the other sign", [&] { parent.SetLocalPosition({1, -0.0f, 3}); }, true},
      {"another rotation", [&] { parent.SetLocalRotation(Euler(Vector3(0, 31, 0))); }, true},
      {"another scale", [&] { parent.SetLocalScale({1, 1, 1}); }, true},
      {"the same position, another rotation",
       [&] { parent.SetLocalPositionAndRotation(parent.localPosition(), Euler(Vector3(0, 32, 0))); }, true},
  };
  for (const Case& c : cases) {
    const Matrix4 before = child.localToWorldMatrix();  // read: both are clean now
    const uint32_t parentSeen = parent.changeCount(), childSeen = child.changeCount();
    c.set();
    EXPECT_EQ(parent.changeCount() != parentSeen, c.moves) << c.what;
    EXPECT_EQ(child.changeCount() != childSeen, c.moves) << c.what;
    Matrix4 expected = LocalMatrix(parent) * LocalMatrix(child);
    EXPECT_TRUE(SameBits(child.localToWorldMatrix(), expected)) << c.what;
    if (!c.moves) {
      EXPECT_TRUE(SameBits(child.localToWorldMatrix(), before)) << c.what;
    }
  }
}

// A transform keeps its local matrix between recomputes, and a move leaves the world rotations
// below it clean: every way a local value changes, here or above, a re-parenting that keeps the
// world pose included, must show in the next world matrix and rotation.
TEST(Transform, KeptWorldValuesFollowEveryLocalChange) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  Transform& a = scene.CreateObject("a").transform();
  Transform& b = scene.CreateObject("b").transform();
  Transform& t = scene.CreateObject("t", &a).transform();
  a.SetLocalPositionAndRotation({1, 2, 3}, Euler(Vector3(10, 20, 30)));
  b.SetLocalPositionAndRotation({-4, 0, 7}, Euler(Vector3(0, -60, 5)));
  b.SetLocalScale({2, 2, 2});
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"position", [&] { t.SetLocalPosition({0, 1, 0}); }},
      {"rotation", [&] { t.SetLocalRotation(Euler(Vector3(0, 45, 0))); }},
      {"scale", [&] { t.SetLocalScale({1, 3, 1}); }},
      {"position and rotation", [&] { t.SetLocalPositionAndRotation({2, 0, 0}, Euler(Vector3(5, 0, 0))); }},
      {"position only, by the pair", [&] { t.SetLocalPositionAndRotation({3, 0, 0}, t.localRotation()); }},
      {"world rotation", [&] { t.SetRotation(Euler(Vector3(0, 0, 90))); }},
      {"a parent that keeps the world pose", [&] { t.SetParent(&b); }},
      {"a parent that keeps the local pose", [&] { t.SetParent(&a, false); }},
      {"the parent moved", [&] { a.SetLocalPosition({0, 5, 0}); }},
      {"the parent turned", [&] { a.SetLocalRotation(Euler(Vector3(0, 0, 12))); }},
      {"the parent moved, then turned", [&] {
         a.SetLocalPosition({1, 5, 0});
         a.SetLocalRotation(Euler(Vector3(3, 0, 12)));
       }},
      {"the parent scaled", [&] { a.SetLocalScale({1, 0.5f, 1}); }},
      {"no parent", [&] { t.SetParent(nullptr); }},
  };
  for (const auto& [what, step] : steps) {
    // Read before the change, so what is kept is in use.
    (void)t.localToWorldMatrix();
    (void)t.rotation();
    step();
    const Transform* p = t.parent();
    const Matrix4 expected = p ? p->localToWorldMatrix() * LocalMatrix(t) : LocalMatrix(t);
    EXPECT_TRUE(SameBits(t.localToWorldMatrix(), expected)) << what;
    const Quaternion expectedRotation = p ? glm::normalize(p->rotation() * t.localRotation()) : t.localRotation();
    const Quaternion q = t.rotation();
    EXPECT_EQ(std::memcmp(&q, &expectedRotation, sizeof q), 0) << what;
  }
}
