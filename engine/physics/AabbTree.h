#pragma once
// Broad phase: a dynamic bounding-volume tree over fattened boxes.
//
// Leaves hold a box grown by a margin, so a collider that moves a little keeps
// its leaf; inserts pick the sibling that grows the tree's surface least, and
// AVL-style rotations keep the height logarithmic whatever the insert order
// (a level is built in path order, the worst order for a naive tree).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/ShapeGeometry.h"

namespace engine {

class AabbTree {
 public:
  static constexpr int kNull = -1;

  explicit AabbTree(float margin = 0.1f) : margin_(margin) {}

  int Insert(const Aabb& tight, uint32_t user);
  void Remove(int proxy);
  // Re-inserts the leaf only when the tight box left its fat box, or the fat box is more
  // than a few margins larger than a fresh one would be; returns whether it did.
  bool Move(int proxy, const Aabb& tight);

  uint32_t User(int proxy) const { return nodes_[proxy].User(); }
  const Aabb& FatBox(int proxy) const { return nodes_[proxy].box; }
  int Height() const { return root_ == kNull ? 0 : links_[root_].height; }
  int LeafCount() const { return leaves_; }
  float margin() const { return margin_; }
  // Whether every branch's box, height and kept surface area are exactly what its children
  // give, and every link points back (tests ask after their edits).
  bool Consistent() const;

  // The segment against b grown by `extent` (a slab test on each axis), as walks test nodes.
  static bool SegmentTouches(const Aabb& b, const Vector3& extent, const Vector3& o, const Vector3& d,
                             const Vector3& inv, float maxT) {
    float tmin = 0.0f, tmax = maxT;
    for (int i = 0; i < 3; ++i) {
      const float lo = b.min[i] - extent[i], hi = b.max[i] + extent[i];
      if (d[i] == 0.0f) {
        if (o[i] < lo || o[i] > hi) return false;
        continue;
      }
      float t1 = (lo - o[i]) * inv[i];
      float t2 = (hi - o[i]) * inv[i];
      if (t1 > t2) std::swap(t1, t2);
      tmin = std::max(tmin, t1);
      tmax = std::min(tmax, t2);
      if (tmin > tmax) return false;
    }
    return true;
  }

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
        if (!f(n.User())) return;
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
      if (!SegmentTouches(n.box, extent, origin, dir, inv, maxDistance)) continue;
      if (n.IsLeaf()) {
        float m = f(n.User(), maxDistance);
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
  // What every walk reads, two to a cache line; a leaf keeps its user where a branch
  // keeps its second child. The links walks never read sit apart.
  struct alignas(32) Node {
    Aabb box;
    int child1 = kNull;  // none for a leaf
    int child2 = kNull;  // a leaf's user
    bool IsLeaf() const { return child1 == kNull; }
    uint32_t User() const { return static_cast<uint32_t>(child2); }
  };
  struct Link {
    int parent = kNull;  // next free node while on the free list
    int height = 0;      // leaf 0, free -1
    float area = 0.0f;   // a branch's box's surface area, which every insert reads on its way down
  };

  int Allocate();
  void Free(int node);
  void InsertLeaf(int leaf);
  void RemoveLeaf(int leaf);
  int Balance(int a);
  void Refit(int from);
  void SetBranch(int index);  // box and height from the two children

  std::vector<Node> nodes_;
  std::vector<Link> links_;  // parallel to nodes_
  int root_ = kNull;
  int free_ = kNull;
  int leaves_ = 0;
  float margin_;
};

}  // namespace engine
