/*
 * Loads a product's fields from its asset, checks them, and turns prices in cents into text. The
 * product type is read by its own codec, which accepts names only.
 */
#include "game/services/store/StoreProduct.h"

#include <fmt/format.h>

namespace Orvn {

std::string StoreProduct::FormatPrice(int32_t cents, const std::string& currency) {
  // The sign is taken apart from the digits because whole-number division would lose it: -5 cents
  // gives 0 whole units, yet must print as "-0.05 USD". The two-digit padding keeps 205 as 2.05.
  const char* sign = cents < 0 ? "-" : "";
  const int32_t whole = std::abs(cents);
  return fmt::format("{}{}.{:02} {}", sign, whole / 100, whole % 100, currency);
}

void StoreProduct::Read(engine::FieldReader& r) {
  r.Required("productName", productName);
  r.Required("productType", productType);
  r.Optional("idGooglePlay", idGooglePlay);
  r.Optional("idAmazon", idAmazon);
  r.Optional("idIOS", idIOS);
  r.Optional("value", value);
  r.Optional("price", price);
  r.Optional("isoCurrencyCode", isoCurrencyCode);
  r.Optional("localizedTitle", localizedTitle);
  r.Optional("localizedDescription", localizedDescription);
  r.Optional("active", active);
  // Required only asks for the field, so an empty name is refused separately; purchases and the
  // ledger identify a product by it.
  if (productName.empty()) r.Fail("productName", "the product's name");
  if (price < 0) r.Fail("price", "a price in cents, 0 or more");
}

}  // namespace Orvn

void engine::FieldCodec<Orvn::ProductType>::Read(const FieldReader& r, const std::string& field,
                                                 const nlohmann::json& j, Orvn::ProductType& out) {
  // Numbers are refused although the enumerators have them, and an unknown name leaves `out`
  // unchanged.
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (s == "Consumable") out = Orvn::ProductType::Consumable;
    else if (s == "NonConsumable") out = Orvn::ProductType::NonConsumable;
    else if (s == "Subscription") out = Orvn::ProductType::Subscription;
    else r.Fail(field, "Consumable, NonConsumable or Subscription, found " + FieldReader::Describe(j));
    return;
  }
  r.Fail(field, "Consumable, NonConsumable or Subscription, found " + FieldReader::Describe(j));
}
