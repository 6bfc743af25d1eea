/*
 * Claims the shown rewards in one pass, then pays them one by one. GrantRewards resolves each
 * prize, records the payments as owed and fills unsettled_; the routine takes entries from its
 * front, flies currency icons, and settles each after landing or timeout. Disabling the component
 * settles whatever is left in that queue without waiting for flights.
 */
#include "game/economy/rewards/RewardCollectionGranter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIRect.h"
#include "game/hero/projectiles/ProjectileAnimationController.h"

namespace Orvn {

namespace {
// A flight's end: a UI element's centre on the canvas, else the object's position.
engine::Vector2 FlightPoint(const engine::Transform& t) {
  if (auto* rect = t.gameObject().GetComponent<engine::UIRect>()) {
    const engine::Rect r = rect->WorldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  return {t.position().x, t.position().y};
}
// A flight that lost its way (its controller gone) does not hold the payments up for ever.
constexpr float kLongestFlight = 5.0f;
}  // namespace

void RewardCollectionGranter::GrantRewards() {
  if (rewardGranted) return;
  RewardCollectionView* view = rewardCollectionView.Get();
  RewardLedger* book = Ledger();
  if (!view || !book) {
    LogWarning(!view ? "has no reward view to pay" : "has no reward ledger to pay through");
    return;
  }
  // Set only once a view and a ledger are found, so a call that failed for lack of either can be
  // repeated in the same showing.
  rewardGranted = true;
  std::vector<Owed> owed;
  std::vector<RewardPayment> payments;
  for (size_t i = 0; i < view->Model().size(); ++i) {
    std::optional<RewardData> prize = ResolveReward(view->Model()[i]);
    if (!prize) {
      LogWarning("has nothing left to give for " + view->Model()[i].ToString());
      continue;
    }
    // Redraws the cell when opening changed the reward's kind or a shop item was chosen; a plain
    // currency reward keeps its cell.
    if (prize->rewardType != view->Model()[i].rewardType || !prize->RewardedShopItem().empty())
      view->ReplaceReward(i, *prize);  // the cell shows what the box held
    if (std::optional<RewardPayment> p = RewardPayment::For(*prize, currencyAccounts.Get(), source)) {
      // The cell index is stored because skipped prizes shift the positions: if the second of
      // three rewards gives nothing, the third lands in owed[1] with cell 2.
      owed.push_back({i, *p, engine::Ref<Currency>(prize->CurrencyType())});
      payments.push_back(*p);
    }
  }
  DailyRewards* daily = dailyRewards.Get();
  std::vector<RewardPayment> recorded = book->Owe(payments, [daily] {
    if (daily) daily->RewardGranted();
  });
  // Settling goes by payment id, so the entries take over the payments as the ledger recorded
  // them, matched by position.
  for (size_t i = 0; i < owed.size() && i < recorded.size(); ++i) owed[i].payment = recorded[i];
  // The queue must be filled before the routine starts, because an empty queue makes it finish at
  // once. With nothing owed, it still starts and onRewardsGranted still fires.
  unsettled_ = std::move(owed);
  StartRoutine(GrantRewardsIE());
}

// False means there is nothing to wait for: the prize is not a currency, or a cell, display or
// flier is missing. The caller then settles immediately, so a missing display costs the animation
// and not the payment.
bool RewardCollectionGranter::Fly(const Owed& owed) {
  if (owed.payment.kind != RewardPayment::Kind::Currency) return false;
  RewardCollectionView* view = rewardCollectionView.Get();
  CurrencyAccountViewCollection* displays = currencyAccountViewCollection.Get();
  RewardCell* cell = view ? view->Item(owed.cell) : nullptr;
  const Currency* currency = owed.currency.Get();
  ICurrencyView* display = displays ? displays->FirstViewOf(currency) : nullptr;
  ICurrencyFlight* flier = flight ? flight : ICurrencyFlight::Current();
  ProjectileAnimationController* controller = flier ? nullptr : ProjectileAnimationController::Instance();
  if (!currency || !display || !cell || (!flier && !controller)) return false;
  // Cleared before spawning, so that a landing reported during the spawn call is not lost.
  landed_ = false;
  engine::Ref<RewardCollectionGranter> self(this);
  // The callback goes through a Ref because it may fire after this component is gone.
  auto landed = [self] {
    if (RewardCollectionGranter* g = self.Get()) g->landed_ = true;
  };
  const engine::Vector2 from = FlightPoint(cell->transform());
  const engine::Vector2 to = FlightPoint(display->IconTransform());
  const std::string& sprite = currency->CurrencyIcon();
  if (flier) {
    flier->SpawnMultiple(sprite, owed.payment.amount, from, to, landed);
  } else {
    controller->SpawnMultiple(sprite, owed.payment.amount, from, to, landed);
  }
  return true;
}

engine::Routine RewardCollectionGranter::GrantRewardsIE() {
  while (!unsettled_.empty()) {
    // Copied, because SettleRemaining may clear the queue while this routine is waiting.
    const Owed next = unsettled_.front();
    if (Fly(next)) {
      bool* landed = &landed_;
      float waited = 0.0f;
      while (!*landed && waited < kLongestFlight) {
        co_await engine::WaitSeconds(0.05f);
        waited += 0.05f;
      }
    }
    if (RewardLedger* book = Ledger()) book->Settle(next.payment.id);
    // Checked again for the same reason: the queue can have been emptied during the wait.
    if (!unsettled_.empty()) unsettled_.erase(unsettled_.begin());
  }
  if (onRewardsGranted) onRewardsGranted.Invoke();
}

void RewardCollectionGranter::SettleRemaining() {
  RewardLedger* book = Ledger();
  for (const Owed& owed : unsettled_)
    if (book) book->Settle(owed.payment.id);
  unsettled_.clear();
}

void RewardCollectionGranter::OnDisable() {
  // Hidden before the last icon landed: what was claimed is paid now.
  SettleRemaining();
}

}  // namespace Orvn
