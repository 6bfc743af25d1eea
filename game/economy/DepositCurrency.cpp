#include "game/economy/DepositCurrency.h"

#include <optional>

#include "game/economy/CurrencyFlowReason.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIRect.h"
#include "game/hero/projectiles/ProjectileAnimationController.h"

namespace Orvn {

namespace {
// Where a flight starts or lands: a UI element's centre on the canvas, else the object's position.
engine::Vector3 FlightPoint(const engine::Transform& t) {
  if (auto* rect = t.gameObject().GetComponent<engine::UIRect>()) {
    const engine::Rect r = rect->WorldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f};
  }
  return t.position();
}
}  // namespace

engine::Vector3 DepositCurrency::AnimationStart() const {
  return FlightPoint(animationStart ? *animationStart.Get() : transform());
}

void DepositCurrency::DepositAmount(std::function<void()> callback) {
  if (callback) pending_.push_back(std::move(callback));
  CurrencyAccount* account = currency.Get();
  ICurrencyFlight* flier = flight ? flight : ICurrencyFlight::Current();
  ProjectileAnimationController* controller = flier ? nullptr : ProjectileAnimationController::Instance();
  ICurrencyView* view = nullptr;
  if (useAnimation && account && accountViews) view = accountViews->FirstViewOf(account->CurrencyType());
  if (view && (flier || controller)) {
    engine::Vector3 from = AnimationStart();
    engine::Vector3 to = FlightPoint(view->IconTransform());
    engine::Ref<DepositCurrency> self(this);
    auto landed = [self] {
      // The payer may be gone by the time the icons land; then nothing is paid.
      DepositCurrency* payer = self.Get();
      if (!payer) return;
      --payer->flightsPending_;
      payer->Deposit(payer->amount.Value());
    };
    const std::string& sprite = account->CurrencyType()->CurrencyIcon();
    int icons = engine::Mathf::RoundToInt(amount.Value());
    ++flightsPending_;
    if (flier) {
      flier->SpawnMultiple(sprite, icons, {from.x, from.y}, {to.x, to.y}, landed);
    } else {
      controller->SpawnMultiple(sprite, icons, {from.x, from.y}, {to.x, to.y}, landed);
    }
    return;
  }
  Deposit(amount.Value());
}

void DepositCurrency::Deposit(float depositAmount) {
  if (CurrencyAccount* account = currency.Get()) {
    std::optional<CurrencyFlowReason> reason;
    if (!flowItemType.empty()) reason.emplace(flowItemType, flowItemId);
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
