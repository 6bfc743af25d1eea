#pragma once
// Pays an amount into one account on behalf of scene data, optionally after
// flying the currency's icons to a registered balance display.
//
// With an animation the balance changes once the first icon has landed, by the whole
// amount as it is at that moment (the flight shows at most its cap of icons), and the
// callbacks run once the last has landed. Without a display of the currency, or without
// a flight to show, the payment is made at once.
//
// While the icons fly, the displays count them: the receiving display shows the icons
// still in the air as not there yet, so it rises by each landing's share of the amount,
// and `source`, when set, loses the same share, so the two move together. A display
// never shows more than has been paid, whatever stops the game.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"
#include "game/core/Callback.h"
#include "game/economy/CurrencyAccount.h"
#include "game/economy/CurrencyAccountView.h"
#include "game/economy/CurrencyAccountViewCollection.h"
#include "game/economy/ICurrencyFlight.h"

namespace Orvn {

class DepositCurrency final : public engine::Component {
 public:
  engine::Ref<CurrencyAccount> currency;
  BaseReference<float> amount;
  bool useAnimation = false;
  engine::Ref<engine::Transform> animationStart;
  engine::Ref<CurrencyAccountViewCollection> accountViews;
  // The display the amount leaves from (may be absent); it keeps showing the amount gone
  // until its own balance is written or it closes.
  engine::Ref<CurrencyAccountView> source;
  BoundCallbacks<> onDeposited;
  // The flight to use; when none is set, ICurrencyFlight::Current(), else the scene's
  // projectile animation controller.
  ICurrencyFlight* flight = nullptr;
  // What the payment is for, as analytics reports it; empty: the payer's surrounding reason.
  std::string flowItemType, flowItemId;

  void DepositAmount() { DepositAmount(nullptr); }
  void DepositAmount(std::function<void()> callback);
  void Deposit(float depositAmount);
  engine::Vector3 AnimationStart() const;
  // Whether a flight is on its way (the payment is still to come).
  bool FlightPending() const { return flightsPending_ > 0; }
  // The display the icons fly to; none when no display of the currency is open.
  ICurrencyView* ReceivingView() const;

 private:
  void Pay(float depositAmount);
  void Finish();  // the pending callbacks, then onDeposited

  std::vector<std::function<void()>> pending_;
  int flightsPending_ = 0;
};

}  // namespace Orvn
