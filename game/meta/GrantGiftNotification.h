#pragma once
// The gift pop-up the wheel opens for a mystery-gift prize: a tap opens the box. The
// prize may be given in advance (the wheel draws and owes it when it spins, so a crash
// loses nothing); otherwise it is drawn from `rewardPicker` at the tap.
#include "game/meta/GiftBox.h"

namespace Orvn {

class GrantGiftNotification final : public GiftBox {
 public:
  void OnShowStart() override {}
  // The prize inside, drawn and owed by someone else (`owedPayment` from the ledger).
  void Hold(const RewardData& prize, int64_t owedPayment);
  void OpenGiftButtonClicked();
  void Awake() override;
  std::string TypeName() const override { return "GrantGiftNotification"; }
};

}  // namespace Orvn
