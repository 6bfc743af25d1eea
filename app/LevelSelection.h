#pragma once
// Which levels a run plays: every step-th level from `first` up to `last`. A shard K of N
// of levels A..B starts at A + K - 1 and steps N, so the N shards together play every level
// once, and each shard's levels spread over the whole range (long and short levels alike).
namespace app {

struct LevelSelection {
  int first = 1;
  int last = 1;
  int step = 1;

  long Count() const { return first > last ? 0 : (static_cast<long>(last) - first) / step + 1; }
  // The k-th level played (from 0).
  int Nth(long k) const { return static_cast<int>(first + k * step); }
  // Shard `k` (from 1) of `n` of this selection.
  LevelSelection Shard(int k, int n) const {
    return {static_cast<int>(first + static_cast<long>(k - 1) * step), last, step * n};
  }
};

}  // namespace app
