#pragma once
// Shows a double. Without Animate the value is written at once through the large
// number formatter. With Animate the shown value (VisibleValue) runs from where it
// is to the new value over animationDuration with the default easing; while it
// runs, values above largeNumberThreshold are shortened (when
// useLargeNumberFormatter) and the rest shown with at most two decimals.
#include "engine/tween/Tween.h"
#include "game/core/Callback.h"
#include "game/core/LargeNumberFormatter.h"
#include "game/core/TextFormatter.h"

namespace Orvn {

class TextFormatterDouble : public TextFormatter<double> {
 public:
  LargeNumberFormatter largeNumberFormatter;
  bool useLargeNumberFormatter = true;
  double largeNumberThreshold = 0.0;
  bool Animate = false;
  float animationDuration = 0.2f;
  BoundCallbacks<> animationComplete;
  double visibleValue = 0.0;

  double VisibleValue() const { return visibleValue; }
  void VisibleValue(double v);

  void ValueUpdated(const double& val) override;

  // At most two decimals, no trailing zeros and no leading zero: 2.5 -> "2.5", 0.25 -> ".25", 0 -> "".
  static std::string TwoDecimals(double v);

 private:
  engine::Tween tween_;
};

}  // namespace Orvn
