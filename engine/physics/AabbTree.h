#pragma once
// Broad phase: a dynamic bounding-volume tree over fattened boxes.
//
// Leaves hold a box grown by a margin, so a collider that moves a little keeps
// its leaf; inserts pick the sibling that grows the tree's surface least, and
// AVL-style rotations keep the height logarithmic whatever the insert order
// (a level is built in path order, the worst order for a naive tree).
#include <cstdint>
#include <vector>

#include "engine/physics/ShapeGeometry.h"

namespace engine {

class AabbTree {
 public:
  static constexpr int kNull = -1;

  explicit AabbTree(float margin = 0.1f) : margin_(margin) {}

  int Insert(const Aabb& tight, uint32_t user);
  void Remove(int proxy);
  // Re-inserts the leaf only when the tight box left its fat box, or the fat box grew more
  // than a few margins larger than a fresh one would be; returns whether it did.
  // `displacement` (the last move) stretches the new fat box ahead, so a steadily moving
  // leaf is re-inserted every few steps instead of every step.
  bool Move(int proxy, const Aabb& tight, const Vector3& displacement = Vector3(0.0f));

  uint32_t User(int proxy) const { return nodes_[proxy].user; }
  const Aabb& FatBox(int proxy) const { return nodes_[proxy].box; }
  int Height() const { return root_ == kNull ? 0 : nodes_[root_].height; }
  int LeafCount() const { return leaves_; }

  // Calls f(user) for every leaf whose fat box overlaps `box`; f returns false to stop.
  template <typename F>
  void Query(const Aabb& box, F&& f) const {
    if (root_ == kNull) return;
    int stack[kStack];
    int top = 0;
    stack[top++] = root_;
    while (top > 0) {
      const Node& n = nodes_[stack[--top]];
      if (!n.box.Overlaps(box)) continue;
      if (n.IsLeaf()) {
        if (!f(n.user)) return;
      } else if (top + 2 <= kStack) {
        stack[top++] = n.child1;
        stack[top++] = n.child2;
      }
    }
  }

  // Walks the leaves whose fat box, grown by `extent`, the segment origin + dir * [0, maxDistance]
  // touches. f(user, maxDistance) returns the new maxDistance (to clip the ray) or a negative value to stop.
  template <typename F>
  void RayCast(const Vector3& origin, const Vector3& dir, float maxDistance, const Vector3& extent, F&& f) const {
    if (root_ == kNull) return;
    Vector3 inv;
    for (int i = 0; i < 3; ++i) inv[i] = dir[i] != 0.0f ? 1.0f / dir[i] : INFINITY;
    int stack[kStack];
    int top = 0;
    stack[top++] = root_;
    while (top > 0) {
      const Node& n = nodes_[stack[--top]];
      if (!SegmentTouches(n.box.Expanded(extent), origin, dir, inv, maxDistance)) continue;
      if (n.IsLeaf()) {
        float m = f(n.user, maxDistance);
        if (m < 0.0f) return;
        maxDistance = m;
      } else if (top + 2 <= kStack) {
        stack[top++] = n.child1;
        stack[top++] = n.child2;
      }
    }
  }

 private:
  static constexpr int kStack = 256;
  struct Node {
    Aabb box;
    int parent = kNull;  // next free node while on the free list
    int child1 = kNull;
    int child2 = kNull;
    int height = 0;  // leaf 0, free -1
    uint32_t user = 0;
    bool IsLeaf() const { return child1 == kNull; }
  };

  static bool SegmentTouches(const Aabb& b, const Vector3& o, const Vector3& d, const Vector3& inv, float maxT);
  int Allocate();
  void Free(int node);
  void InsertLeaf(int leaf);
  void RemoveLeaf(int leaf);
  int Balance(int a);
  void Refit(int from);

  std::vector<Node> nodes_;
  int root_ = kNull;
  int free_ = kNull;
  int leaves_ = 0;
  float margin_;
};

}  // namespace engine
