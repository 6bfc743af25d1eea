#pragma once
// Pays the run's gems into the player's account (the level-complete panel's
// deposit, which may fly gem icons first) and calls back once they are paid.
#include <functional>

namespace Orvn {

class ICurrencyDeposit {
 public:
  virtual ~ICurrencyDeposit() = default;
  virtual void DepositAmount(std::function<void()> callback) = 0;
};

}  // namespace Orvn
