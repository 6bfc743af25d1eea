/*
 * Tries the withdrawal and invokes one of two callback sets; a missing account counts as a
 * failure.
 */
#include "game/economy/WithdrawCurrency.h"

namespace Orvn {

void WithdrawCurrency::AttemptWithdrawal() {
  CurrencyAccount* account = currency.Get();
  if (account && account->Withdraw(withdrawalAmount.Value())) {
    withdrawalSuccess.Invoke();
    return;
  }
  if (!account) LogWarning("There is no account to withdraw from");
  withdrawalFailed.Invoke();
}

}  // namespace Orvn
