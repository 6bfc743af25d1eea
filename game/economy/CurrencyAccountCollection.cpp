/*
 * Finds the first account of a currency, matching currencies by pointer rather than by content,
 * and pays deposits into it.
 */
#include "game/economy/CurrencyAccountCollection.h"

namespace Orvn {

CurrencyAccount* CurrencyAccountCollection::GetFirstAccountOfCurrency(const Currency* currencyType) const {
  if (!currencyType) return nullptr;
  for (const engine::Ref<CurrencyAccount>& ref : _list)
    if (CurrencyAccount* account = ref.Get(); account && account->CurrencyType() == currencyType) return account;
  return nullptr;
}

bool CurrencyAccountCollection::DepositOnFirstValidAccount(const Currency* currencyType, int amount) {
  CurrencyAccount* account = GetFirstAccountOfCurrency(currencyType);
  if (!account) return false;
  // Accounts take float amounts, so the whole-number amount is converted here.
  account->Deposit(static_cast<float>(amount));
  return true;
}

}  // namespace Orvn
