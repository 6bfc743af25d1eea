/*
 * Carries a prize from debt to payment. Owe records it in the reward ledger and returns an id, Fly
 * or FlyFlagged plays the icons, and Settle closes the id and reports an unlocked shop item to
 * analytics. The flight itself settles nothing: the caller keeps the id and decides when to
 * settle. PrizeScore stands apart and ranks prizes by value.
 */
#include "game/meta/PrizePayer.h"

#include "engine/core/Log.h"
#include "engine/itemdata/ItemDataTables.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRect.h"
#include "game/economy/ICurrencyFlight.h"
#include "game/economy/rewards/RewardLedger.h"
#include "game/economy/rewards/RewardPayment.h"
#include "game/hero/projectiles/ProjectileAnimationController.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/shop/GDEShopItemData.h"

namespace Orvn {

// Returns the ledger id to pass to Settle later, or 0 when there is no ledger, nothing payable, or
// the ledger gives no payment back. On the early return alsoRecord is not called, so its record is
// not made either.
int64_t PrizePayer::Owe(const RewardData& prize, const CurrencyAccountCollection* accounts,
                        const std::function<void()>& alsoRecord) const {
  RewardLedger* ledger = RewardLedger::Current();
  std::optional<RewardPayment> payment = RewardPayment::For(prize, accounts, source);
  if (!ledger || !payment) {
    engine::Log::Warning(fmt::format("[PrizePayer] - {} cannot be paid: {}", prize.ToString(),
                                     ledger ? "nothing to hand over" : "no reward ledger"));
    return 0;
  }
  std::vector<RewardPayment> owed = ledger->Owe({*payment}, alsoRecord);
  return owed.empty() ? 0 : owed.front().id;
}

bool PrizePayer::Settle(int64_t id, const RewardData& prize) const {
  RewardLedger* ledger = RewardLedger::Current();
  // An id of 0, or one the ledger turns down, ends here, so analytics go out only for a settlement
  // that went through.
  if (!ledger || id == 0 || !ledger->Settle(id)) return false;
  // Currencies and prizes without a named shop item are done at this point; the rest only reports
  // the item.
  if (prize.GetRewardType() != RewardType::RandomShopItem || prize.RewardedShopItem().empty()) return true;
  engine::ItemDataTables& tables = engine::ItemDataTables::Current();
  GDEShopItemData item(prize.RewardedShopItem(), tables);
  const std::string rarity = RarityName(item.Rarity());
  // A skinCurrency that is set wins; otherwise the item's category picks the name.
  const std::string currency =
      !skinCurrency.empty() ? skinCurrency : item.Category() == 0 ? std::string("Character") : std::string("RollerSkates");
  GameAnalytics::NewResourceEvent(GAResourceFlowType::Source, currency, 1, skinItemType, rarity);
  GameAnalytics::NewDesignEvent("Skins:" + rarity + ":" + item.key() + ":Unlocked:Random");
  return true;
}

engine::Vector2 PrizePayer::CanvasPoint(const engine::Transform& t) {
  if (auto* rect = t.gameObject().GetComponent<engine::UIRect>()) {
    const engine::Rect r = rect->WorldRect();
    // The centre of the rect: x 100 with width 40 gives 120.
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  return {t.position().x, t.position().y};
}

// Calls landed at once when nothing can fly: the prize is not a currency, no display shows it, or
// there is neither a flier nor a controller. Callers can therefore wait for landed in those cases
// too.
void PrizePayer::Fly(const RewardData& prize, const CurrencyAccountViewCollection* displays, engine::Vector2 from,
                     std::function<void()> landed) {
  const Currency* currency = prize.CurrencyType();
  ICurrencyView* display = displays && currency ? displays->FirstViewOf(currency) : nullptr;
  ICurrencyFlight* flier = ICurrencyFlight::Current();
  ProjectileAnimationController* controller = flier ? nullptr : ProjectileAnimationController::Instance();
  if (prize.GetRewardType() != RewardType::Currency || !display || (!flier && !controller)) {
    if (landed) landed();
    return;
  }
  const engine::Vector2 to = CanvasPoint(display->IconTransform());
  if (flier) {
    flier->SpawnMultiple(currency->CurrencyIcon(), prize.RewardAmount(), from, to, std::move(landed));
  } else {
    controller->SpawnMultiple(currency->CurrencyIcon(), prize.RewardAmount(), from, to, std::move(landed));
  }
}

std::shared_ptr<bool> PrizePayer::FlyFlagged(const RewardData& prize, const CurrencyAccountViewCollection* displays,
                                             engine::Vector2 from) {
  // Shared by the caller and the callback, so the flag stays valid even if the caller stops
  // waiting before the icons land.
  auto landed = std::make_shared<bool>(false);
  Fly(prize, displays, from, [landed] { *landed = true; });
  return landed;
}

std::shared_ptr<bool> PrizePayer::ClosedFlag(engine::UINotification& popUp) {
  auto closed = std::make_shared<bool>(false);
  popUp.onHidden.Add([closed] { *closed = true; });
  return closed;
}

std::string PrizePayer::RarityName(int32_t rarity) {
  switch (rarity) {
    case 0: return "Common";
    case 1: return "UnCommon";
    case 2: return "Rare";
    case 3: return "VeryRare";
    default: return "Unknown";
  }
}

// A currency of weight 2 and amount 50 scores 100, below a shop item's flat 1000, while an amount
// of 600 scores 1200 and beats it. A score of -1 marks a prize with nothing to rank.
float PrizeScore(const RewardData& reward) {
  switch (reward.GetRewardType()) {
    case RewardType::RandomShopItem: return reward.RewardedShopItem().empty() ? -1.0f : 1000.0f;
    case RewardType::Currency:
      return reward.CurrencyType() ? reward.CurrencyType()->ValueWeight() * static_cast<float>(reward.RewardAmount())
                                   : -1.0f;
    default: return -1.0f;  // a box not opened yet holds nothing the player can be shown
  }
}

}  // namespace Orvn
