/*
 * Reads a theme's two colours and gradient from content, and copies another theme's current
 * values, not its variable bindings, into this one's fields.
 */
#include "game/shop/ShopViewColorTheme.h"

namespace Orvn {

void ShopViewColorTheme::Copy(const ShopViewColorTheme& other) {
  color01.Value(other.Color01());
  color02.Value(other.Color02());
  gradient.Value(other.Gradient());
}

void ShopViewColorTheme::Read(engine::FieldReader& r) {
  r.Optional("color01", color01);
  r.Optional("color02", color02);
  r.Optional("gradient", gradient);
}

}  // namespace Orvn
