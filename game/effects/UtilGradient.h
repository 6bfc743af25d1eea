#pragma once
// Blends two colour gradients key by key: the result has a key at every key time of either
// gradient, each the blend of both gradients evaluated there.
#include "engine/math/Gradient.h"

namespace Orvn::Util {

struct Gradient {
  // Times are collected once each: the colour keys of a, then of b (unless noColor), then the
  // alpha keys of a, then of b (unless noAlpha). `t` is clamped to 0..1. The keys of the
  // result are sorted by time, so it evaluates the same whatever order the times came in.
  static engine::Gradient Lerp(const engine::Gradient& a, const engine::Gradient& b, float t, bool noAlpha,
                               bool noColor);
  static engine::Gradient Lerp(const engine::Gradient& a, const engine::Gradient& b, float t) {
    return Lerp(a, b, t, false, false);
  }
  static engine::Gradient LerpNoAlpha(const engine::Gradient& a, const engine::Gradient& b, float t) {
    return Lerp(a, b, t, true, false);
  }
  // Samples only at alpha-key times; the sampled colours are still blended.
  static engine::Gradient LerpNoColor(const engine::Gradient& a, const engine::Gradient& b, float t) {
    return Lerp(a, b, t, false, true);
  }
};

}  // namespace Orvn::Util
