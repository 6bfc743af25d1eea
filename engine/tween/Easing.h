#pragma once
// Easing curves: map a tween's normalised time (0..1) to its progress.
// Every curve gives 0 at 0 and 1 at 1; Back and Elastic overshoot in between.
#include <cstdint>
#include <string_view>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

class Easing {
 public:
  // The easing a tween gets when none is set.
  static constexpr Ease Default = Ease::OutQuad;

  static float Evaluate(Ease ease, float t);
  // "OutQuad", as content files write it.
  static std::string_view Name(Ease ease);
  // Accepts "OutQuad", "outquad", "out-quad", "ease-out-quad" and "easeOutQuad"; false for anything else.
  static bool Parse(std::string_view text, Ease& out);
};

}  // namespace engine
