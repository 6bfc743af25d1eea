#pragma once
// Sits on every segment template and on each segment made from one: remembers the
// template the segment was made from.
#include <string>

#include "engine/scene/Component.h"

class LevelSegmentCore : public engine::Component {
 public:
  explicit LevelSegmentCore(std::string prefab = {}) : prefab_(std::move(prefab)) {}

  // The template this segment was made from, by name.
  const std::string& _Prefab() const { return prefab_; }
  void SetPrefab(std::string prefab) { prefab_ = std::move(prefab); }

 private:
  std::string prefab_;
};
