/*
 * Keeps colour and alpha as two independent key lists and samples each with the same template.
 * SetKeys sorts both lists and never stores an empty one, which is what lets Sample read the first
 * and last key unchecked. Evaluate joins the two results, so the alpha inside a colour key has no
 * effect on the output.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, Mode m) : mode(m) {
  SetKeys(std::move(colors), std::move(alphas));
}

Gradient Gradient::TwoColors(const Color& from, const Color& to) {
  return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

// Compares keys exactly, not by appearance: a default gradient has two white keys and differs from
// one set with empty lists, which has one, though both evaluate to opaque white.
bool operator==(const Gradient& a, const Gradient& b) {
  if (a.mode != b.mode || a.colors_.size() != b.colors_.size() || a.alphas_.size() != b.alphas_.size()) return false;
  for (size_t i = 0; i < a.colors_.size(); ++i)
    if (a.colors_[i].color != b.colors_[i].color || a.colors_[i].time != b.colors_[i].time) return false;
  for (size_t i = 0; i < a.alphas_.size(); ++i)
    if (a.alphas_[i].alpha != b.alphas_[i].alpha || a.alphas_[i].time != b.alphas_[i].time) return false;
  return true;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  std::stable_sort(colors.begin(), colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphas.begin(), alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
  if (colors.empty()) colors.push_back({Colors::white, 0.0f});
  if (alphas.empty()) alphas.push_back({1.0f, 0.0f});
  colors_ = std::move(colors);
  alphas_ = std::move(alphas);
}

namespace {
template <typename K, typename V, typename Get>
V Sample(const std::vector<K>& keys, float t, Gradient::Mode mode, Get get) {
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      // Fixed mode takes the key at the end of the interval: with keys at 0, 0.5 and 1, a time of
      // 0.3 gives the key at 0.5.
      if (mode == Gradient::Mode::Fixed) return get(keys[i]);
      float span = keys[i].time - keys[i - 1].time;
      float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
      return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
    }
  return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
  Color rgb = Sample<GradientColorKey, Color>(colors_, t, mode, [](const GradientColorKey& k) { return k.color; });
  float a = Sample<GradientAlphaKey, float>(alphas_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; });
  return {rgb.r, rgb.g, rgb.b, a};
}

}  // namespace engine
