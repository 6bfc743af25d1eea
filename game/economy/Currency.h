#pragma once
// A kind of unit the player owns (gems, emeralds, keys, hearts...). Content only:
// the game never writes a currency's fields at run time.
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldReader.h"

namespace Orvn {

// A picture of a pile of a currency, shown from `amountThreshold` units up.
struct CurrencyStackImage {
  int amountThreshold = 0;
  std::string currencyStackImage;  // texture name

  void Read(engine::FieldReader& r);
};

class Currency : public engine::DataAsset {
 public:
  // The pick-up that speeds the hero up is counted in a currency of this name.
  static constexpr const char* kBoostName = "Boost";

  std::string currencyName;
  std::string currencyIcon;  // sprite name
  std::vector<CurrencyStackImage> currencyStackImages;
  float valueWeight = 0.0f;

  const std::string& CurrencyName() const { return currencyName; }
  void CurrencyName(std::string value) { currencyName = std::move(value); }
  const std::string& CurrencyIcon() const { return currencyIcon; }
  void CurrencyIcon(std::string value) { currencyIcon = std::move(value); }
  float ValueWeight() const { return valueWeight; }
  void ValueWeight(float value) { valueWeight = value; }

  // The picture of the highest threshold not above `currencyBalance`; none below every threshold.
  std::optional<std::string> GetCurrencyStackImage(int currencyBalance) const;

  void Read(engine::FieldReader& r) override;
};

}  // namespace Orvn
