#pragma once
// Takes an amount from one account on behalf of scene data (a price button) and
// reports whether it could.
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"
#include "game/core/Callback.h"
#include "game/economy/CurrencyAccount.h"

namespace Orvn {

class WithdrawCurrency final : public engine::Component {
 public:
  engine::Ref<CurrencyAccount> currency;
  BaseReference<float> withdrawalAmount;
  BoundCallbacks<> withdrawalFailed;
  BoundCallbacks<> withdrawalSuccess;

  void AttemptWithdrawal();
};

}  // namespace Orvn
