#pragma once
// The colours of one kind of shop page: two colours and a gradient, each a constant
// or a shared variable.
//   {"name": "LegendaryTheme", "kind": "ShopViewColorTheme",
//    "color01": [1, 0.8, 0.2], "color02": {"variable": "ShopAccent"}, "gradient": [[...], [...]]}
// Copy(other) writes the other theme's values into this theme's: a theme whose fields
// are shared variables re-colours everything bound to them.
#include "engine/assets/DataAsset.h"
#include "engine/math/Gradient.h"
#include "engine/math/Math.h"
#include "game/core/BaseReference.h"
#include "game/core/GradientField.h"

namespace Orvn {

class ShopViewColorTheme : public engine::DataAsset {
 public:
  BaseReference<engine::Color> color01{engine::Color{1, 1, 1, 1}};
  BaseReference<engine::Color> color02{engine::Color{1, 1, 1, 1}};
  BaseReference<engine::Gradient> gradient;

  engine::Color Color01() const { return color01.Value(); }
  engine::Color Color02() const { return color02.Value(); }
  engine::Gradient Gradient() const { return gradient.Value(); }
  void Copy(const ShopViewColorTheme& other);

  void Read(engine::FieldReader& r) override;
};

}  // namespace Orvn
