#pragma once
// Keeps a button or panel in step with whether an amount is affordable.
//
// Enabling always reports the state once (after a check that reports only a
// change), so the bound callbacks reflect it on every showing; while enabled, a
// balance write reports only when affordability flips.
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"
#include "game/core/Callback.h"
#include "game/economy/CurrencyAccount.h"

namespace Orvn {

class CurrencyWithdrawalTest final : public engine::Component {
 public:
  engine::Ref<CurrencyAccount> currency;
  BaseReference<float> withdrawalAmount;
  BoundCallbacks<> onCheckPassed;
  BoundCallbacks<> onCheckFailed;

  bool CheckPassed() const { return checkPassed_; }

  void OnEnable() override;
  void OnDisable() override;
  void SetWithdrawalAmount(float amount);
  void DoCheck();
  void DoCheck(float amount);
  void NotifyCheckPassed();

 private:
  void OnBalanceChanged() { DoCheck(); }
  Callback<> onBalance_{this, &CurrencyWithdrawalTest::OnBalanceChanged};
  engine::Ref<CurrencyAccount> listened_;
  bool checkPassed_ = false;
};

}  // namespace Orvn
