#pragma once
// An ordered list of segment kinds: the catalogue, or the kinds chosen for a level.
// Unlike the shared Collection, Add appends every item, so the kinds chosen for a
// level stay listed once per segment, in spawn order.
#include <cstdint>
#include <vector>

#include "engine/assets/DataAsset.h"

class UnlockableSegmentAsset;

class UnlockableSegmentAssetCollection : public engine::DataAsset {
 public:
  void Add(const UnlockableSegmentAsset* kind) { segments.push_back(kind); }
  void Clear() { segments.clear(); }
  size_t Count() const { return segments.size(); }
  const UnlockableSegmentAsset* operator[](size_t i) const { return segments.at(i); }
  void Set(size_t i, const UnlockableSegmentAsset* kind) { segments.at(i) = kind; }
  const std::vector<const UnlockableSegmentAsset*>& Items() const { return segments; }
  auto begin() const { return segments.begin(); }
  auto end() const { return segments.end(); }

  // Enabled kinds unlocked at `currentLevel`, in collection order.
  std::vector<const UnlockableSegmentAsset*> GetAllUnlockedSegments(int32_t currentLevel) const;
  // Those of them whose features unlock on exactly this level.
  std::vector<const UnlockableSegmentAsset*> GetSegmentsUnlockedOnLevel(int32_t currentLevel) const;

  std::vector<const UnlockableSegmentAsset*> segments;
};
