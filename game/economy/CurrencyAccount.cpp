/*
 * Changes a balance by deposits and withdrawals and announces each on one listener list shared by
 * all accounts.
 */
#include "game/economy/CurrencyAccount.h"

#include <cmath>

namespace Orvn {

engine::ListenerList<const CurrencyAccount&, float> CurrencyAccount::onTransaction;

// A zero amount still writes the balance but is not announced.
void CurrencyAccount::Deposit(float addAmount) {
  Balance(Balance() + std::fabs(addAmount));
  if (reportsTransactions && addAmount != 0.0f) onTransaction.Invoke(*this, std::fabs(addAmount));
}

// Rounding can also raise the bar: 3.5 asks for a balance of 4.
bool CurrencyAccount::TestWithdrawal(float removeAmount) const {
  // nearbyint rounds half to even in the default rounding mode.
  return Balance() >= std::nearbyint(removeAmount);
}

// A refusal returns before anything is written or announced, so callers must check the result
// before handing over what was paid for.
bool CurrencyAccount::Withdraw(float removeAmount) {
  if (!TestWithdrawal(removeAmount)) return false;
  Balance(Balance() - std::fabs(removeAmount));
  if (reportsTransactions && removeAmount != 0.0f) onTransaction.Invoke(*this, -std::fabs(removeAmount));
  return true;
}

void CurrencyAccount::Read(engine::FieldReader& r) {
  r.Optional("enabled", enabled);
  r.Required("currencyType", currencyType);
  if (!currencyType) r.Fail("currencyType", "the name of a Currency asset (an account holds one currency)");
  r.Required("balance", balance);
  r.Optional("reportsTransactions", reportsTransactions);
}

}  // namespace Orvn
