#include "game/economy/DepositCurrency.h"

#include "engine/scene/Transform.h"

namespace Orvn {

engine::Vector3 DepositCurrency::AnimationStart() const {
  return animationStart ? animationStart->position() : transform().position();
}

void DepositCurrency::DepositAmount(std::function<void()> callback) {
  if (callback) pending_.push_back(std::move(callback));
  CurrencyAccount* account = currency.Get();
  ICurrencyFlight* flier = flight ? flight : ICurrencyFlight::Current();
  ICurrencyView* view = nullptr;
  if (useAnimation && account && accountViews) view = accountViews->FirstViewOf(account->CurrencyType());
  if (view && flier) {
    engine::Vector3 from = AnimationStart();
    engine::Vector3 to = view->IconTransform().position();
    engine::Ref<DepositCurrency> self(this);
    ++flightsPending_;
    flier->SpawnMultiple(account->CurrencyType()->CurrencyIcon(), engine::Mathf::RoundToInt(amount.Value()),
                         {from.x, from.y}, {to.x, to.y}, [self] {
                           // The payer may be gone by the time the icons land; then nothing is paid.
                           DepositCurrency* payer = self.Get();
                           if (!payer) return;
                           --payer->flightsPending_;
                           payer->Deposit(payer->amount.Value());
                         });
    return;
  }
  Deposit(amount.Value());
}

void DepositCurrency::Deposit(float depositAmount) {
  if (CurrencyAccount* account = currency.Get()) {
    account->Deposit(depositAmount);
  } else {
    LogWarning("There is no account to deposit into");
  }
  std::vector<std::function<void()>> callbacks = std::move(pending_);
  pending_.clear();
  for (auto& callback : callbacks) callback();
  onDeposited.Invoke();
}

}  // namespace Orvn
