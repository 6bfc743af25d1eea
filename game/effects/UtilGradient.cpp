#include "game/effects/UtilGradient.h"

#include <algorithm>
#include <vector>

namespace Orvn::Util {

engine::Gradient Gradient::Lerp(const engine::Gradient& a, const engine::Gradient& b, float t, bool noAlpha,
                                bool noColor) {
  std::vector<float> times;
  auto add = [&times](float time) {
    if (std::find(times.begin(), times.end(), time) == times.end()) times.push_back(time);
  };
  if (!noColor) {
    for (const auto& k : a.colorKeys()) add(k.time);
    for (const auto& k : b.colorKeys()) add(k.time);
  }
  if (!noAlpha) {
    for (const auto& k : a.alphaKeys()) add(k.time);
    for (const auto& k : b.alphaKeys()) add(k.time);
  }
  const float f = engine::Mathf::Clamp01(t);
  std::vector<engine::GradientColorKey> colors;
  std::vector<engine::GradientAlphaKey> alphas;
  colors.reserve(times.size());
  alphas.reserve(times.size());
  for (float time : times) {
    const engine::Color from = a.Evaluate(time), to = b.Evaluate(time);
    const engine::Color c = from + (to - from) * f;
    colors.push_back({c, time});
    alphas.push_back({c.a, time});
  }
  // The engine's gradient sorts its keys: they arrive in collection order, which need not be
  // time order (b's keys may sit between a's).
  return engine::Gradient(std::move(colors), std::move(alphas));
}

}  // namespace Orvn::Util
