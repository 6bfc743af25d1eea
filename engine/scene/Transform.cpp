/*
 * Turns local position, rotation and scale into world values on demand. Setters write the local
 * fields and push dirty flags down the subtree; reads climb the parent chain, refreshing ancestors
 * first, and clear the flags as they return. World-space setters convert into the parent's space
 * and go through the local ones, while re-parenting rewrites the local fields itself and marks
 * once at the end.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

void Transform::MarkDirty(bool turned) {
  // Invariant, for each flag: below a dirty node everything is dirty already. A move or a
  // new scale leaves every world rotation below as it was.
  if (dirty_ && (rotationDirty_ || !turned)) return;
  // Counted and logged on the step from clean to dirty, so several moves between two reads of the
  // world matrix count once. Reading only the rotation does not re-arm it.
  if (!dirty_) {
    dirty_ = true;
    inverseStale_ = true;
    ++changes_;
    if (changeLog_) changeLog_->changed.push_back(this);
  }
  // A node moved and then turned gets here with dirty_ already set: the rotation flag still has to
  // travel down, but the change is not counted twice.
  if (turned) rotationDirty_ = true;
  for (Transform* c : children_) c->MarkDirty(turned);
}

void Transform::Recompute() const {
  // translate * rotate * scale, written out: the rotation's columns scaled, the position
  // last. Every non-zero entry is the same float the three full products give. The scaled
  // rotation is kept: most recomputes follow a moved parent or a new position.
  if (basisStale_) {
    local_ = glm::mat4_cast(localRotation_);
    local_[0] *= localScale_.x;
    local_[1] *= localScale_.y;
    local_[2] *= localScale_.z;
    basisStale_ = false;
  }
  local_[3] = glm::vec4(localPosition_, 1.0f);
  if (parent_) {
    // The parent must be clean before this node is: MarkDirty stops at a dirty node, so a clean
    // child below one would miss later changes.
    parent_->Update();
    world_ = parent_->world_ * local_;
  } else {
    world_ = local_;
  }
  dirty_ = false;
}

void Transform::RecomputeRotation() const {
  if (parent_) {
    parent_->UpdateRotation();
    // Normalised at each level so that rounding does not build up down a long chain.
    worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
  } else {
    worldRotation_ = localRotation_;
  }
  rotationDirty_ = false;
}

namespace {
// The same bits: a value set again as it was moves nothing, and -0 or a NaN never passes for
// another value.
template <typename T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

// Setting what a transform already holds leaves it clean: its subtree's world values and the
// watchers' change counts stay as they are.
void Transform::SetLocalPosition(const Vector3& p) {
  if (Same(p, localPosition_)) return;
  localPosition_ = p;
  MarkDirty(false);
}

void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalised before the comparison, so setting (2, 0, 0, 0) over the identity counts as no
  // change.
  const Quaternion n = glm::normalize(q);
  if (Same(n, localRotation_)) return;
  localRotation_ = n;
  basisStale_ = true;
  MarkDirty(true);
}

void Transform::SetLocalScale(const Vector3& s) {
  if (Same(s, localScale_)) return;
  localScale_ = s;
  basisStale_ = true;
  MarkDirty(false);
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  const Quaternion n = glm::normalize(q);
  const bool turned = !Same(n, localRotation_);
  if (!turned && Same(p, localPosition_)) return;
  localPosition_ = p;
  localRotation_ = n;
  if (turned) basisStale_ = true;
  MarkDirty(turned);
}

Vector3 Transform::lossyScale() const {
  // Component-wise product up to the root, worked out on each call; rotations between the levels
  // are ignored. A scale of 3 under a parent of 2 gives 6.
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

const Matrix4& Transform::WorldInverse() const {
  // Must come first: inverseStale_ says nothing about whether world_ itself is current.
  Update();
  if (inverseStale_) {
    worldInverse_ = glm::inverse(world_);
    inverseStale_ = false;
  }
  return worldInverse_;
}

Matrix4 Transform::worldToLocalMatrix() const { return WorldInverse(); }

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  if (parent_)
    SetLocalPositionAndRotation(parent_->InverseTransformPoint(p), Inverse(parent_->rotation()) * q);
  else
    SetLocalPositionAndRotation(p, q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(WorldInverse() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  // With w = 0 the translation drops out but scale still applies, unlike TransformDirection, which
  // only rotates.
  return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  return Vector3(WorldInverse() * Vector4(v, 0.0f));
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
  Quaternion r = Euler(eulerDegrees);
  if (worldSpace)
    SetRotation(r * rotation());
  else
    SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  Vector3 d = worldPoint - position();
  // A point at this position gives no direction, so the rotation is kept.
  if (SqrMagnitude(d) > 0.0f) SetRotation(LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // Read before the links change, since all three depend on the old parent. The reads also leave
  // this node clean, so the MarkDirty below counts the change and reaches the subtree.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    parent_->owner_->HierarchyChanged();
  }
  parent_ = newParent;
  parentChanges_.fetch_add(1, std::memory_order_relaxed);
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->owner_->HierarchyChanged();
  }
  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = parent_->InverseTransformPoint(wp);
      localRotation_ = glm::normalize(Inverse(parent_->rotation()) * wr);
      Vector3 ps = parent_->lossyScale();
      // Undoes the new parent's scale per axis: a world scale of 6 under 2 becomes 3. An axis the
      // parent flattens to 0 cannot be restored and gets 0.
      localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
    basisStale_ = true;
  }
  // Needed even when the local values are kept, as the same values under another parent give
  // another world pose.
  MarkDirty(true);
  owner_->OnParentChanged();
}

size_t Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<size_t>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  // Taken out first, so the index counts among the remaining siblings: moving A to 2 in A, B, C
  // gives B, C, A.
  sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(GetSiblingIndex()));
  index = std::min(index, sib.size());
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(index), this);
  parent_->owner_->HierarchyChanged();
}

void Transform::SetAsLastSibling() {
  // One past the last valid slot once this child is taken out; SetSiblingIndex clamps it to the
  // end.
  if (parent_) SetSiblingIndex(parent_->children_.size());
}

bool Transform::IsChildOf(const Transform& other) const {
  // Starts at this transform, so each one counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  // An empty path yields this transform, and so "a/" finds the same child as "a".
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject().name() == part) {
        // The first child of that name is final: if it lacks the rest of the path the search
        // fails, even when a later sibling of the same name has it.
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

}  // namespace engine
