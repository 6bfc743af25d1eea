#pragma once
// An ordered list of segment kinds: the catalogue, or the kinds chosen for a level.
#include <cstdint>
#include <vector>

class UnlockableSegmentAsset;

class UnlockableSegmentAssetCollection {
 public:
  void Add(const UnlockableSegmentAsset* kind) { items_.push_back(kind); }
  void Clear() { items_.clear(); }
  size_t Count() const { return items_.size(); }
  const UnlockableSegmentAsset* operator[](size_t i) const { return items_[i]; }
  const std::vector<const UnlockableSegmentAsset*>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Enabled kinds unlocked at `currentLevel`, in collection order.
  std::vector<const UnlockableSegmentAsset*> GetAllUnlockedSegments(int32_t currentLevel) const;
  // Those of them whose features unlock on exactly this level.
  std::vector<const UnlockableSegmentAsset*> GetSegmentsUnlockedOnLevel(int32_t currentLevel) const;

 private:
  std::vector<const UnlockableSegmentAsset*> items_;
};
