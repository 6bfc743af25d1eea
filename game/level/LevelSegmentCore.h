#pragma once
// Sits on every segment template and on each segment made from one. It is the kit's
// own segment component (so the kit attaches, indexes and evaluates it directly, and
// a segment carries one component instead of two that must be kept in step), plus
// the template's name and the authoring aid that puts the entrance and exit markers
// on the path's ends.
#include <string>

#include "engine/levelgen/LevelSegment.h"

class UnlockableSegmentAsset;

class LevelSegmentCore : public engine::LevelSegment {
 public:
  explicit LevelSegmentCore(std::string prefab = {}) : prefab_(std::move(prefab)) {}

  // The template this segment was made from, by name (the kit's template once generated).
  const std::string& _Prefab() const;
  void SetPrefab(std::string prefab) { prefab_ = std::move(prefab); }

  // The segment's own path.
  engine::SplinePath* SegmentPath() const { return path(); }
  void SetSegmentPath(engine::SplinePath* path) { SetPath(path); }

  // The kind the level sequence chose before it chose this segment's template; none for
  // a segment no kind draws (a fixed stretch such as the finish) or a template itself.
  const UnlockableSegmentAsset* Kind() const { return kind_; }
  void SetKind(const UnlockableSegmentAsset* kind) { kind_ = kind; }

  // Moves the custom entrance and exit markers (when set) to the path at percent 0 and 1.
  void SetUpEntryPoints();

 private:
  std::string prefab_;
  const UnlockableSegmentAsset* kind_ = nullptr;
};
