/*
 * Maintains a binary tree of boxes in two parallel arrays, with nodes named by index so that
 * handles survive array growth. Insert and Move place a leaf by walking down from the root towards
 * the cheapest sibling, and RemoveLeaf splices its parent out. Both edits then hand over to Refit,
 * which climbs to the root, rotating and recomputing each branch on the way. Freed nodes form a
 * list threaded through their parent links, so an index can be reused after Remove.
 */
#include "engine/physics/AabbTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

int AabbTree::Allocate() {
  if (free_ == kNull) {
    // Growing the arrays invalidates references into them, so no Node or Link reference may be
    // held across this call.
    nodes_.emplace_back();
    links_.emplace_back();
    return static_cast<int>(nodes_.size()) - 1;
  }
  int n = free_;
  free_ = links_[n].parent;
  nodes_[n] = Node{};
  links_[n] = Link{};
  return n;
}

void AabbTree::Free(int node) {
  links_[node].height = -1;
  links_[node].parent = free_;
  free_ = node;
}

int AabbTree::Insert(const Aabb& tight, uint32_t user) {
  int leaf = Allocate();
  nodes_[leaf].box = tight.Expanded(Vector3(margin_));
  // A leaf has no child1, so child2 is free to hold the user value; the cast back in User restores
  // all 32 bits.
  nodes_[leaf].child2 = static_cast<int>(user);
  links_[leaf].height = 0;
  InsertLeaf(leaf);
  ++leaves_;
  return leaf;
}

// The proxy must be a live leaf, and its index may go to a later node.
void AabbTree::Remove(int proxy) {
  RemoveLeaf(proxy);
  Free(proxy);
  --leaves_;
}

bool AabbTree::Move(int proxy, const Aabb& tight) {
  const Aabb fat = tight.Expanded(Vector3(margin_));
  const Aabb& old = nodes_[proxy].box;
  if (old.Contains(tight)) {
    // Keep a leaf that shrank a lot from staying huge: its box may be at most a few margins
    // larger than a fresh one.
    const Vector3 slack = (fat.max - fat.min) + Vector3(8.0f * margin_);
    // With a margin of 0.1 and a fresh box 1.2 wide, a stored box up to 2.0 wide on that axis is
    // kept.
    const Vector3 size = old.max - old.min;
    if (size.x <= slack.x && size.y <= slack.y && size.z <= slack.z) return false;
  }
  // The leaf leaves and re-enters under the same index, so the caller's proxy stays valid.
  RemoveLeaf(proxy);
  nodes_[proxy].box = fat;
  InsertLeaf(proxy);
  return true;
}

// Both children must be up to date first, as their boxes and heights are taken as they stand.
void AabbTree::SetBranch(int index) {
  Node& n = nodes_[index];
  n.box = Aabb::Union(nodes_[n.child1].box, nodes_[n.child2].box);
  links_[index].area = n.box.SurfaceArea();
  links_[index].height = 1 + std::max(links_[n.child1].height, links_[n.child2].height);
}

void AabbTree::InsertLeaf(int leaf) {
  if (root_ == kNull) {
    root_ = leaf;
    links_[leaf].parent = kNull;
    return;
  }
  const Aabb box = nodes_[leaf].box;
  int index = root_;
  // The leaf's box joined with the node's: what the chosen child grew to is the next level's.
  float combined = Aabb::Union(nodes_[index].box, box).SurfaceArea();
  while (!nodes_[index].IsLeaf()) {
    const Node& n = nodes_[index];
    float here = 2.0f * combined;                           // a new parent of this node and the leaf
    float inherited = 2.0f * (combined - links_[index].area);  // growth pushed onto every ancestor below
    const float grown1 = Aabb::Union(nodes_[n.child1].box, box).SurfaceArea();
    const float grown2 = Aabb::Union(nodes_[n.child2].box, box).SurfaceArea();
    // Descending to a leaf pays for the whole new branch that would replace it; descending to a
    // branch pays only for that branch's growth.
    auto descend = [&](int c, float grown) { return (nodes_[c].IsLeaf() ? grown : grown - links_[c].area) + inherited; };
    float cost1 = descend(n.child1, grown1), cost2 = descend(n.child2, grown2);
    // Stops only when pairing here beats both children; a tie goes on down.
    if (here < cost1 && here < cost2) break;
    const bool first = cost1 < cost2;
    index = first ? n.child1 : n.child2;
    combined = first ? grown1 : grown2;
  }
  int sibling = index;
  int oldParent = links_[sibling].parent;
  // The new branch takes the sibling's place and holds both it and the leaf, so each insert into a
  // tree that is not empty uses one extra node.
  int parent = Allocate();
  links_[parent].parent = oldParent;
  nodes_[parent].box = Aabb::Union(box, nodes_[sibling].box);
  links_[parent].area = nodes_[parent].box.SurfaceArea();
  links_[parent].height = links_[sibling].height + 1;
  nodes_[parent].child1 = sibling;
  nodes_[parent].child2 = leaf;
  links_[sibling].parent = parent;
  links_[leaf].parent = parent;
  if (oldParent == kNull) {
    root_ = parent;
  } else if (nodes_[oldParent].child1 == sibling) {
    nodes_[oldParent].child1 = parent;
  } else {
    nodes_[oldParent].child2 = parent;
  }
  // Starts at the new branch, since its ancestors' boxes and heights are now out of date.
  Refit(links_[leaf].parent);
}

void AabbTree::RemoveLeaf(int leaf) {
  if (leaf == root_) {
    root_ = kNull;
    return;
  }
  int parent = links_[leaf].parent;
  int grand = links_[parent].parent;
  int sibling = nodes_[parent].child1 == leaf ? nodes_[parent].child2 : nodes_[parent].child1;
  // The parent was the root, so the sibling takes over. Its own subtree is unchanged and nothing
  // above it needs refitting.
  if (grand == kNull) {
    root_ = sibling;
    links_[sibling].parent = kNull;
    Free(parent);
    return;
  }
  if (nodes_[grand].child1 == parent) nodes_[grand].child1 = sibling;
  else nodes_[grand].child2 = sibling;
  links_[sibling].parent = grand;
  Free(parent);
  Refit(grand);
}

void AabbTree::Refit(int index) {
  while (index != kNull) {
    // Balance may put another node in this place, so the climb continues from the index it
    // returns.
    index = Balance(index);
    SetBranch(index);
    index = links_[index].parent;
  }
}

// Rotates the taller child of `ia` up when the children's heights differ by more than one.
int AabbTree::Balance(int ia) {
  Node& a = nodes_[ia];
  if (a.IsLeaf() || links_[ia].height < 2) return ia;
  int ib = a.child1, ic = a.child2;
  int diff = links_[ic].height - links_[ib].height;
  if (diff >= -1 && diff <= 1) return ia;
  // `up` is the taller child; it takes a's place and a becomes its child.
  bool rightHeavy = diff > 1;
  int iup = rightHeavy ? ic : ib;
  Node& up = nodes_[iup];
  // Both grandchildren are read before child1 is overwritten on the next line.
  int if_ = up.child1, ig = up.child2;
  up.child1 = ia;
  const int above = links_[ia].parent;
  links_[iup].parent = above;
  links_[ia].parent = iup;
  if (above == kNull) root_ = iup;
  else if (nodes_[above].child1 == ia) nodes_[above].child1 = iup;
  else nodes_[above].child2 = iup;
  // The taller grandchild stays with `up`; the shorter one moves under a.
  int keep = links_[if_].height > links_[ig].height ? if_ : ig;
  // With child heights 0 and 2 and grandchildren of 1 and 0, the 1 stays and the 0 moves under a.
  // a then has height 1 and up height 2, where the subtree had 3.
  int move = keep == if_ ? ig : if_;
  up.child2 = keep;
  if (rightHeavy) a.child2 = move;
  else a.child1 = move;
  links_[move].parent = ia;
  // a is now below up, so it must be recomputed first.
  SetBranch(ia);
  SetBranch(iup);
  return iup;
}

bool AabbTree::Consistent() const {
  if (root_ == kNull) return leaves_ == 0;
  if (links_[root_].parent != kNull) return false;
  int leaves = 0;
  // An explicit stack replaces recursion, so depth costs no call stack even when the tree is badly
  // formed.
  std::vector<int> pending{root_};
  while (!pending.empty()) {
    const int i = pending.back();
    pending.pop_back();
    const Node& n = nodes_[i];
    if (n.IsLeaf()) {
      ++leaves;
      if (links_[i].height != 0) return false;
      continue;
    }
    // Exact comparison works because SetBranch computes the stored values from the same children
    // with the same operations.
    const Aabb box = Aabb::Union(nodes_[n.child1].box, nodes_[n.child2].box);
    if (links_[n.child1].parent != i || links_[n.child2].parent != i || box.min != n.box.min || box.max != n.box.max ||
        links_[i].height != 1 + std::max(links_[n.child1].height, links_[n.child2].height) ||
        links_[i].area != n.box.SurfaceArea())
      return false;
    pending.push_back(n.child1);
    pending.push_back(n.child2);
  }
  return leaves == leaves_;
}

}  // namespace engine
