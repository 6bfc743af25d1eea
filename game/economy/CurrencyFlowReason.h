#pragma once
// What a payment is for, as the analytics resource events report it (item type and item
// id). A payer names its reason for the scope of its deposit or withdrawal; a payment
// made outside any named scope reports the default ("Gameplay", "Unspecified").
#include <string>

namespace Orvn {

class CurrencyFlowReason {
 public:
  CurrencyFlowReason(std::string itemType, std::string itemId);
  ~CurrencyFlowReason();
  CurrencyFlowReason(const CurrencyFlowReason&) = delete;
  CurrencyFlowReason& operator=(const CurrencyFlowReason&) = delete;

  static const std::string& ItemType();
  static const std::string& ItemId();

 private:
  std::string itemType_, itemId_;
  const CurrencyFlowReason* outer_;
};

}  // namespace Orvn
