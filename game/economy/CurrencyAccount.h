#pragma once
// The player's stored balance of one currency.
//
// The balance is a float reference, normally to a persistent FloatVariable, so
// every write is stored at once and heard by the variable's listeners. Amounts
// are signless: a deposit adds and a withdrawal subtracts the absolute value.
// A withdrawal is allowed when the balance covers the amount rounded half to
// even (2 covers 2.5), and then the exact amount is taken (leaving -0.5).
//
// Every deposit and withdrawal is announced on `onTransaction` with the signed amount, so
// one listener (the analytics resource events) hears every payment, whoever makes it. An
// account that only counts something for a moment (the run's gems) says so with
// `reportsTransactions` false.
#include "engine/assets/DataAsset.h"
#include "engine/spline/ListenerList.h"
#include "engine/scene/Object.h"
#include "game/core/BaseReference.h"
#include "game/economy/Currency.h"

namespace Orvn {

class CurrencyAccount : public engine::DataAsset {
 public:
  BaseReference<bool> enabled{true};
  engine::Ref<Currency> currencyType;
  BaseReference<float> balance;
  bool reportsTransactions = true;

  // The account and the signed change (+ deposited, - withdrawn), after the balance changed.
  static engine::ListenerList<const CurrencyAccount&, float> onTransaction;

  bool Enabled() const { return enabled.Value(); }
  Currency* CurrencyType() const { return currencyType.Get(); }
  void CurrencyType(Currency* currency) { currencyType = currency; }
  float Balance() const { return balance.Value(); }
  void Balance(float value) { balance.Value(value); }

  void SetBalance(float value) { Balance(value); }
  void Deposit(float addAmount);
  bool TestWithdrawal(float removeAmount) const;
  bool Withdraw(float removeAmount);

  // A parameterless callback on every write of the balance.
  void AddListener(const Callback<>& action) { balance.AddListener(action); }
  void RemoveListener(const Callback<>& action) { balance.RemoveListener(action); }

  void Read(engine::FieldReader& r) override;
};

}  // namespace Orvn
