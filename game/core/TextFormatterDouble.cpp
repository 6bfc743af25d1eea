#include "game/core/TextFormatterDouble.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "game/core/Culture.h"

namespace Orvn {

std::string TextFormatterDouble::TwoDecimals(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  std::string s = fmt::format("{:.2f}", v);
  size_t dot = s.find('.');
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  // "0.25" -> ".25"; "-0.25" -> "-.25"; a lone zero shows nothing.
  bool negative = s[0] == '-';
  size_t first = negative ? 1 : 0;
  if (s.size() > first && s[first] == '0') s.erase(first, 1);
  if (s == "-" || s.empty()) return "";
  if (dot != std::string::npos) {
    char separator = Culture::Current().decimalSeparator;
    for (char& c : s)
      if (c == '.') c = separator;
  }
  return s;
}

void TextFormatterDouble::VisibleValue(double v) {
  visibleValue = v;
  if (useLargeNumberFormatter && std::fabs(v) > largeNumberThreshold) {
    SetText(largeNumberFormatter.Format(v));
  } else {
    SetText(TwoDecimals(v));
  }
}

void TextFormatterDouble::ValueUpdated(const double& val) {
  if (!Animate) {
    SetText(largeNumberFormatter.Format(val));
    return;
  }
  tween_.Kill();
  double from = visibleValue;
  double to = val;
  if (!engine::Tweens::Manager() || animationDuration <= 0.0f) {
    // Nothing steps tweens (or there is no time to animate): land on the value now.
    VisibleValue(to);
    animationComplete.Invoke();
    return;
  }
  // The tween runs the eased progress; the value stays a double all the way.
  tween_ = engine::Tweens::Value(0.0f, 1.0f, animationDuration,
                                 [this, from, to](float progress) { VisibleValue(from + (to - from) * progress); });
  tween_.SetLink(*this).OnComplete([this] { animationComplete.Invoke(); });
}

}  // namespace Orvn
