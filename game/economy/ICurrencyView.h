#pragma once
// A balance display that flying currency icons can land on.
namespace engine {
class Transform;
}

namespace Orvn {

class Currency;

class ICurrencyView {
 public:
  virtual ~ICurrencyView() = default;
  // Where the icons land.
  virtual engine::Transform& IconTransform() const = 0;
  // The currency shown; nullptr when the display shows none yet.
  virtual Currency* CurrencyType() const = 0;
  // An amount on its way to (positive) or away from (negative) the balance, which the display
  // adds to what it shows until told 0, so it counts flying icons as they land. Shown only.
  virtual void ShowOnTheWay(float) {}
};

}  // namespace Orvn
