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
};

}  // namespace Orvn
