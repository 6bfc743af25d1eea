#pragma once
// The accounts a feature pays into, in content order. Where two accounts hold
// the same currency (gems and the run's gems), the one listed first receives.
#include "engine/scene/Object.h"
#include "game/core/Collection.h"
#include "game/economy/CurrencyAccount.h"

namespace Orvn {

class CurrencyAccountCollection : public Collection<engine::Ref<CurrencyAccount>> {
 public:
  CurrencyAccount* GetFirstAccountOfCurrency(const Currency* currencyType) const;
  // False, depositing nothing, when no account holds that currency.
  bool DepositOnFirstValidAccount(const Currency* currencyType, int amount);
};

}  // namespace Orvn
