#include "game/economy/DepositCurrency.h"

#include <memory>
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
    const int icons = engine::Mathf::RoundToInt(amount.Value());
    const float total = amount.Value();
    // Whether this flight's payment has been made (at its first landing).
    auto paid = std::make_shared<bool>(false);
    // The displays are looked up at each landing: they may close meanwhile.
    auto counted = [self, total, paid](int landedCount, int flying) {
      DepositCurrency* payer = self.Get();
      if (!payer || flying <= 0) return;
      if (!*paid) {
        *paid = true;
        payer->Pay(payer->amount.Value());
      }
      const float share = static_cast<float>(engine::Mathf::RoundToInt(total * landedCount / flying));
      if (CurrencyAccountView* from = payer->source.Get()) from->ShowOnTheWay(-share);
      // Paid already: the balance shows what is still in the air as not there yet.
      if (ICurrencyView* to = payer->ReceivingView()) to->ShowOnTheWay(share - total);
    };
    auto landed = [self, paid] {
      // The payer may be gone by the time the icons land; then nothing is paid.
      DepositCurrency* payer = self.Get();
      if (!payer) return;
      --payer->flightsPending_;
      if (ICurrencyView* to = payer->ReceivingView()) to->ShowOnTheWay(0.0f);
      if (!*paid) payer->Pay(payer->amount.Value());
      *paid = true;
      payer->Finish();
    };
    const std::string& sprite = account->CurrencyType()->CurrencyIcon();
    ++flightsPending_;
    if (flier) {
      flier->SpawnCounted(sprite, icons, {from.x, from.y}, {to.x, to.y}, landed, counted);
    } else {
      controller->SpawnMultiple(sprite, icons, {from.x, from.y}, {to.x, to.y}, landed, counted);
    }
    return;
  }
  Deposit(amount.Value());
}

ICurrencyView* DepositCurrency::ReceivingView() const {
  CurrencyAccount* account = currency.Get();
  if (!account || !accountViews) return nullptr;
  return accountViews->FirstViewOf(account->CurrencyType());
}

void DepositCurrency::Deposit(float depositAmount) {
  Pay(depositAmount);
  Finish();
}

void DepositCurrency::Pay(float depositAmount) {
  if (CurrencyAccount* account = currency.Get()) {
    std::optional<CurrencyFlowReason> reason;
    if (!flowItemType.empty()) reason.emplace(flowItemType, flowItemId);
    account->Deposit(depositAmount);
  } else {
    LogWarning("There is no account to deposit into");
  }
}

void DepositCurrency::Finish() {
  std::vector<std::function<void()>> callbacks = std::move(pending_);
  pending_.clear();
  for (auto& callback : callbacks) callback();
  onDeposited.Invoke();
}

}  // namespace Orvn
