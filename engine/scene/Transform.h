#pragma once
// Position, rotation and scale of a scene object, local to its parent.
// World values are cached and recomputed lazily: changing a transform marks it
// and its whole subtree dirty (a dirty node's descendants are always dirty). The
// world matrix and the world rotation are each recomputed when first read, so
// reading positions down a chain never pays for rotations nobody asked for; a new
// position or scale leaves the world rotations of the subtree clean.
#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;

class Transform final : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  // Local values.
  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vector3& p);
  void SetLocalRotation(const Quaternion& q);
  void SetLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Euler(e)); }
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

  // World values.
  Vector3 position() const {
    Update();
    return Vector3(world_[3]);
  }
  Quaternion rotation() const {
    UpdateRotation();
    return worldRotation_;
  }
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const { return EulerAngles(rotation()); }
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  void SetEulerAngles(const Vector3& e) { SetRotation(Euler(e)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  const Matrix4& localToWorldMatrix() const {
    Update();
    return world_;
  }
  Matrix4 worldToLocalMatrix() const;

  Vector3 forward() const { return rotation() * Vec3::forward; }
  Vector3 right() const { return rotation() * Vec3::right; }
  Vector3 up() const { return rotation() * Vec3::up; }

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Inverse(rotation()) * d; }
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, bool worldSpace = false);
  void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vec3::up);

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world pose by default, as a re-parent in the editor would.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t i) const { return children_[i]; }
  const std::vector<Transform*>& children() const { return children_; }
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& other) const;
  Transform* root();
  // A child by name, or a path of names separated by '/'; none when absent.
  Transform* Find(std::string_view path) const;

  // Grows whenever this transform's world pose may have changed (its own or an
  // ancestor's change), so a watcher can skip reading an unchanged one.
  uint32_t changeCount() const { return changes_; }
  // Grows with every re-parenting of any transform (in any thread): a transform's chain of
  // ancestors is the same while this stays the same.
  static uint64_t parentChanges() { return parentChanges_.load(std::memory_order_relaxed); }

  // Where a watcher of many transforms (the physics world) hears which of them may have
  // moved, instead of asking each one every step: each time the change count grows the
  // transform appends itself (a transform changed twice appears twice). One log a transform.
  struct ChangeLog {
    std::vector<const Transform*> changed;
  };
  // With the log, a mark of its owner's, read back with no lookup (the physics world keeps
  // the first of the transform's colliders there).
  void SetChangeLog(ChangeLog* log, int mark = -1) {
    changeLog_ = log;
    logMark_ = mark;
  }
  ChangeLog* changeLog() const { return changeLog_; }
  int changeLogMark() const { return logMark_; }

 private:
  friend class GameObject;
  friend class Scene;
  // `turned`: the local rotation changed, or the parent, so world rotations below change too.
  void MarkDirty(bool turned);
  // Clean reads are the common case (many per frame): only a dirty one leaves the header.
  void Update() const {
    if (dirty_) Recompute();
  }
  void Recompute() const;
  void UpdateRotation() const {
    if (rotationDirty_) RecomputeRotation();
  }
  void RecomputeRotation() const;
  // The inverse of world_, kept while world_ is clean: moving a child in world space
  // (SetPosition) inverts its parent's matrix, which rarely moves itself.
  const Matrix4& WorldInverse() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0.0f};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1.0f};

  mutable bool dirty_ = true;  // world_
  mutable bool rotationDirty_ = true;  // worldRotation_
  mutable bool inverseStale_ = true;  // worldInverse_, also stale whenever world_ is dirty
  mutable bool basisStale_ = true;  // local_'s rotation and scale columns
  uint32_t changes_ = 0;
  ChangeLog* changeLog_ = nullptr;
  int logMark_ = -1;
  mutable Matrix4 world_{1.0f};
  mutable Matrix4 local_{1.0f};  // the local matrix of the last recompute
  mutable Quaternion worldRotation_{1, 0, 0, 0};
  mutable Matrix4 worldInverse_{1.0f};
  static inline std::atomic<uint64_t> parentChanges_{0};
};

}  // namespace engine
