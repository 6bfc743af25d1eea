/*
 * Tests the amount against the account on enable, on each balance notification and when a new
 * amount is set, then invokes the passed or failed callbacks.
 */
#include "game/economy/CurrencyWithdrawalTest.h"

namespace Orvn {

void CurrencyWithdrawalTest::OnEnable() {
  if (CurrencyAccount* account = currency.Get()) {
    account->AddListener(onBalance_);
    listened_ = account;
  }
  DoCheck();
  NotifyCheckPassed();
}

void CurrencyWithdrawalTest::OnDisable() {
  if (CurrencyAccount* account = listened_.Get()) account->RemoveListener(onBalance_);
  listened_.Reset();
}

void CurrencyWithdrawalTest::SetWithdrawalAmount(float amount) {
  // Stored before the check, because DoCheck() reads the amount back from withdrawalAmount.
  withdrawalAmount.Value(amount);
  DoCheck();
}

void CurrencyWithdrawalTest::DoCheck() { DoCheck(withdrawalAmount.Value()); }

// Tests the given amount without storing it, so the next balance notification goes back to testing
// withdrawalAmount.
void CurrencyWithdrawalTest::DoCheck(float amount) {
  bool before = checkPassed_;
  // Without an account nothing is affordable.
  CurrencyAccount* account = currency.Get();
  checkPassed_ = account && account->TestWithdrawal(amount);
  if (checkPassed_ != before) NotifyCheckPassed();
}

void CurrencyWithdrawalTest::NotifyCheckPassed() {
  if (checkPassed_) {
    onCheckPassed.Invoke();
  } else {
    onCheckFailed.Invoke();
  }
}

}  // namespace Orvn
