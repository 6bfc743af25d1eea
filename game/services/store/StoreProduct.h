#pragma once
// One product of the app store: what the game calls it, its kind, its store
// identifiers, what the store says of it (price, texts) and whether it is owned.
#include <cstdint>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldReader.h"
#include "game/core/BaseReference.h"
#include "game/core/DateTime.h"

namespace Orvn {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class IAPOperationStatus { Success = 0, Fail = 1 };

struct SubscriptionInfo {
  bool isSubscribed = false;
  DateTime expireDate;
};

class StoreProduct : public engine::DataAsset {
 public:
  std::string productName;
  ProductType productType = ProductType::NonConsumable;
  std::string idGooglePlay, idAmazon, idIOS;
  int32_t value = 0;
  std::string localizedPriceString = "-";
  // In cents of `isoCurrencyCode`, so a price keeps its cents.
  int32_t price = 0;
  std::string isoCurrencyCode;
  std::string localizedDescription, localizedTitle;
  BaseReference<bool> active{false};
  SubscriptionInfo subscriptionInfo;

  bool Active() const { return active.Value(); }
  void Active(bool owned) { active.Value(owned); }
  ProductType GetProductType() const { return productType; }
  const std::string& GetStoreID() const { return idGooglePlay; }
  // "2.99 USD": the price with its cents and its currency.
  static std::string FormatPrice(int32_t cents, const std::string& currency);

  void Read(engine::FieldReader& r) override;
};

}  // namespace Orvn

template <>
struct engine::FieldCodec<Orvn::ProductType> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, Orvn::ProductType& out);
};
