#pragma once
// Pays the rewards a RewardCollectionView shows, once per showing: every kind, in
// list order. A picker or mystery gift is opened first (its cell then shows what was
// inside), a shop item is unlocked, a currency flies its icons to a registered balance
// display and is paid as they land.
//
// Claiming is one step: every payment is recorded as owed in the reward ledger, in the
// same atomic write that marks the claim (the daily reward's date, when `dailyRewards`
// is set). The flights then only settle what is owed; whatever a hidden panel or a
// crash leaves unsettled is paid at once or at the next start, never twice.
#include <string>
#include <vector>

#include "engine/core/BoundCallbacks.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/economy/CurrencyAccountViewCollection.h"
#include "game/economy/ICurrencyFlight.h"
#include "game/economy/rewards/DailyRewards.h"
#include "game/economy/rewards/RewardCollectionView.h"
#include "game/economy/rewards/RewardLedger.h"

namespace Orvn {

class RewardCollectionGranter final : public engine::Component {
 public:
  engine::Ref<RewardCollectionView> rewardCollectionView;
  engine::Ref<CurrencyAccountCollection> currencyAccounts;
  engine::Ref<CurrencyAccountViewCollection> currencyAccountViewCollection;
  bool rewardGranted = false;
  engine::BoundCallbacks<> onRewardsGranted;
  // Marked granted in the same write that records the payments.
  engine::Ref<DailyRewards> dailyRewards;
  // What the payments report as their source.
  std::string source = "Rewards";
  // None: RewardLedger::Current(). None: ICurrencyFlight::Current(), else the scene's controller.
  RewardLedger* ledger = nullptr;
  ICurrencyFlight* flight = nullptr;

  void OnEnable() override { rewardGranted = false; }
  void OnDisable() override;
  void GrantRewards();
  bool Granting() const { return !unsettled_.empty(); }
  std::string TypeName() const override { return "RewardCollectionGranter"; }

 private:
  struct Owed {
    size_t cell = 0;
    RewardPayment payment;
    engine::Ref<Currency> currency;
  };
  engine::Routine GrantRewardsIE();
  // Flies the icons of `owed` and reports whether a flight started.
  bool Fly(const Owed& owed);
  void SettleRemaining();
  RewardLedger* Ledger() const { return ledger ? ledger : RewardLedger::Current(); }

  std::vector<Owed> unsettled_;
  bool landed_ = false;
};

}  // namespace Orvn
