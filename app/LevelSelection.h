#pragma once
// Which levels a run plays: every step-th level from `first` up to `last`. A shard K of N
// of levels A..B starts at A + K - 1 and steps N, so the N shards together play every level
// once, and each shard's levels spread over the whole range (long and short levels alike).
#include <algorithm>
#include <limits>

namespace app {

struct LevelSelection {
  int first = 1;
  int last = 1;
  int step = 1;

  long Count() const { return first > last ? 0 : (static_cast<long>(last) - first) / step + 1; }
  // The k-th level played (from 0).
  int Nth(long k) const { return static_cast<int>(first + k * step); }
  // Shard `k` (from 1) of `n` of this selection; past the last level it holds none.
  LevelSelection Shard(int k, int n) const {
    const long start = first + static_cast<long>(k - 1) * step;
    const long stride = static_cast<long>(step) * n;
    if (start > last) return {last, last - 1, 1};  // none
    // A stride past the range leaves the one level at its start, whatever its size.
    return {static_cast<int>(start), last, static_cast<int>(std::min<long>(stride, std::numeric_limits<int>::max()))};
  }
};

}  // namespace app
