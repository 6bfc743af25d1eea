#pragma once
// A colour gradient: colour keys and alpha keys over 0..1, blended linearly
// (or held, in fixed mode), clamped outside the first and last key.
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct GradientColorKey {
  Color color{1, 1, 1, 1};
  float time = 0.0f;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

class Gradient {
 public:
  enum class Mode { Blend, Fixed };

  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, Mode mode = Mode::Blend);
  static Gradient TwoColors(const Color& from, const Color& to);

  Color Evaluate(float time) const;
  const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  Mode mode = Mode::Blend;

  friend bool operator==(const Gradient& a, const Gradient& b);

 private:
  std::vector<GradientColorKey> colors_{{Colors::white, 0.0f}, {Colors::white, 1.0f}};
  std::vector<GradientAlphaKey> alphas_{{1.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace engine
