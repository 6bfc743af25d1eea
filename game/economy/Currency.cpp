/*
 * Reads currencies from their assets and picks the pile picture that suits a balance.
 */
#include "game/economy/Currency.h"

#include <algorithm>

namespace Orvn {

void CurrencyStackImage::Read(engine::FieldReader& r) {
  r.Required("amountThreshold", amountThreshold);
  r.Required("currencyStackImage", currencyStackImage);
}

// One pass, so the images may be listed in any order. With thresholds 10, 100 and 1000, a balance
// of 250 skips 1000 and settles on 100; a balance of 5 gives nullopt.
std::optional<std::string> Currency::GetCurrencyStackImage(int currencyBalance) const {
  const CurrencyStackImage* best = nullptr;
  for (const CurrencyStackImage& image : currencyStackImages) {
    if (image.amountThreshold > currencyBalance) continue;
    // Among equal thresholds the one listed first wins, as a stable sort would give.
    if (!best || image.amountThreshold > best->amountThreshold) best = &image;
  }
  if (!best) return std::nullopt;
  return best->currencyStackImage;
}

void Currency::Read(engine::FieldReader& r) {
  r.Required("currencyName", currencyName);
  // A name that is present but empty is refused too.
  if (currencyName.empty()) r.Fail("currencyName", "a non-empty name");
  r.Optional("currencyIcon", currencyIcon);
  r.Optional("currencyStackImages", currencyStackImages);
  r.Optional("valueWeight", valueWeight);
}

}  // namespace Orvn
