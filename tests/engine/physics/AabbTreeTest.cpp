#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "engine/physics/AabbTree.h"

using namespace engine;

namespace {

bool SegmentHitsBox(const Aabb& b, Vector3 o, Vector3 d, float maxT) {
  float lo = 0.0f, hi = maxT;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      if (o[i] < b.min[i] || o[i] > b.max[i]) return false;
      continue;
    }
    float t1 = (b.min[i] - o[i]) / d[i], t2 = (b.max[i] - o[i]) / d[i];
    lo = std::max(lo, std::min(t1, t2));
    hi = std::min(hi, std::max(t1, t2));
  }
  return lo <= hi;
}

}  // namespace

// Inserts, moves and removes at random; every query must return exactly what a scan of all
// leaves finds, so the tree never loses or misplaces a leaf, and every branch keeps its box,
// height and surface area (which inserts read instead of working it out) true to its children.
TEST(AabbTree, QueriesMatchAScanOfEveryLeafThroughInsertsMovesAndRemoves) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> u(-50.0f, 50.0f), size(0.1f, 4.0f);
  auto box = [&] {
    Vector3 c(u(rng), u(rng) * 0.2f, u(rng));
    Vector3 e(size(rng), size(rng), size(rng));
    return Aabb{c - e, c + e};
  };
  AabbTree tree(0.1f);
  std::vector<int> proxy(400, AabbTree::kNull);
  for (int round = 0; round < 2000; ++round) {
    uint32_t k = static_cast<uint32_t>(rng() % proxy.size());
    if (proxy[k] == AabbTree::kNull) proxy[k] = tree.Insert(box(), k);
    else if (rng() % 3 == 0) tree.Remove(std::exchange(proxy[k], AabbTree::kNull));
    else tree.Move(proxy[k], box());
    if (round % 50 == 0) {
      ASSERT_TRUE(tree.Consistent()) << "after round " << round;
    }
  }
  ASSERT_TRUE(tree.Consistent());
  int leaves = 0;
  for (int p : proxy) leaves += p != AabbTree::kNull;
  ASSERT_EQ(tree.LeafCount(), leaves);
  EXPECT_LE(tree.Height(), 2 * static_cast<int>(std::ceil(std::log2(leaves))) + 2);

  for (int q = 0; q < 200; ++q) {
    Aabb query = box();
    std::set<uint32_t> expected, found;
    for (uint32_t k = 0; k < proxy.size(); ++k)
      if (proxy[k] != AabbTree::kNull && tree.FatBox(proxy[k]).Overlaps(query)) expected.insert(k);
    tree.Query(query, [&](uint32_t user) { return found.insert(user), true; });
    ASSERT_EQ(found, expected);

    Vector3 o(u(rng), u(rng), u(rng)), d = Normalized(Vector3(u(rng), u(rng) * 0.1f, u(rng)));
    Vector3 grow(q % 2 ? 0.5f : 0.0f);
    std::set<uint32_t> onRay, rayFound;
    for (uint32_t k = 0; k < proxy.size(); ++k)
      if (proxy[k] != AabbTree::kNull && SegmentHitsBox(tree.FatBox(proxy[k]).Expanded(grow), o, d, 60.0f))
        onRay.insert(k);
    tree.RayCast(o, d, 60.0f, grow, [&](uint32_t user, float limit) { return rayFound.insert(user), limit; });
    ASSERT_EQ(rayFound, onRay);
  }
}

TEST(AabbTree, StaysShallowWhenBuiltInPathOrder) {
  AabbTree tree;
  for (uint32_t i = 0; i < 1024; ++i) {
    Vector3 c(std::sin(i * 0.05f) * 40.0f, 0.0f, static_cast<float>(i) * 2.0f);
    tree.Insert({c - Vector3(1.0f), c + Vector3(1.0f)}, i);
  }
  EXPECT_LE(tree.Height(), 20);  // log2(1024) = 10; a list would be 1023
}

// A leaf that moves a little keeps its fat box (no re-insert) while its box stays inside it,
// is re-inserted once it leaves, and one that shrank a lot gets a snug fat box back.
TEST(AabbTree, ALeafKeepsItsFatBoxUntilItLeavesItOrShrinks) {
  AabbTree tree(0.1f);
  tree.Insert({Vector3(-50.0f), Vector3(50.0f, -40.0f, 50.0f)}, 0);  // ground to share the tree with
  auto around = [](Vector3 at, float half) { return Aabb{at - Vector3(half), at + Vector3(half)}; };
  const int proxy = tree.Insert(around(Vector3(0.0f), 0.2f), 1);
  const Aabb first = tree.FatBox(proxy);

  EXPECT_FALSE(tree.Move(proxy, around({0.0f, 0.0f, 0.08f}, 0.2f)));
  EXPECT_EQ(tree.FatBox(proxy).max.z, first.max.z);
  EXPECT_TRUE(tree.Move(proxy, around({0.0f, 0.0f, 0.15f}, 0.2f)));
  EXPECT_TRUE(tree.FatBox(proxy).Contains(around({0.0f, 0.0f, 0.15f}, 0.3f - 1e-5f)));

  tree.Move(proxy, around(Vector3(0.0f), 3.0f));
  EXPECT_TRUE(tree.Move(proxy, around(Vector3(0.0f), 0.2f)));
  const Aabb snug = tree.FatBox(proxy);
  EXPECT_LE(snug.max.x - snug.min.x, 0.4f + 2.0f * 0.1f + 1e-4f);
  std::set<uint32_t> found;
  tree.Query(around(Vector3(0.0f), 0.01f), [&](uint32_t user) { return found.insert(user), true; });
  EXPECT_EQ(found, std::set<uint32_t>{1});
}
