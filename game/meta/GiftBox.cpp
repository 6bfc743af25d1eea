/*
 * Draws a prize, reveals it and pays it out, with the debt kept in the ledger in between.
 * DrawPrize or a subclass fills prize_; OpenIE then takes over an id already owed or creates one,
 * plays the reveal and settles it. The ids in owedNow_ and preOwed_ tell OnDisable what is still
 * unpaid, so each is cleared once handed on or settled.
 */
#include "game/meta/GiftBox.h"

#include <memory>

#include "engine/tween/Tweens.h"
#include "game/economy/rewards/RewardPayment.h"

namespace Orvn {

bool GiftBox::DrawPrize() {
  prize_.reset();
  if (RewardPicker* picker = rewardPicker.Get())
    if (std::optional<RewardData> picked = picker->PickReward()) prize_ = ResolveReward(*picked);
  return prize_.has_value();
}

void GiftBox::ResetBox() {
  opening_ = false;
  giftState_ = "Idle";
  if (engine::GameObject* b = buttons.Get()) b->SetActive(true);
  if (RewardCell* cell = giftRewardCell.Get()) cell->gameObject().SetActive(false);
  if (engine::GameObject* box = giftView.Get()) box->SetActive(true);
  if (engine::GameObject* effect = giftOpenEffect.Get()) effect->SetActive(false);
  // Scaled to zero rather than deactivated; OpenIE grows it back to 1 once the box is open.
  if (engine::Transform* t = continueButton.Get()) t->SetLocalScale(engine::Vec3::zero);
}

// owedNow_ covers a reveal under way, preOwed_ a prize handed over but not opened yet; 0 means
// nothing is owed.
void GiftBox::OnDisable() {
  // Hidden mid-reveal: the prize was the player's from the moment it was owed.
  if (prize_)
    for (int64_t owed : {owedNow_, preOwed_})
      if (owed != 0) payer_.Settle(owed, *prize_);
  owedNow_ = 0;
  preOwed_ = 0;
  opening_ = false;
  UiElementViewInterface::OnDisable();
}

engine::Routine GiftBox::OpenIE(std::function<void()> onPaid) {
  opening_ = true;
  // The caller makes sure prize_ holds a value. It is copied because the member can be reset or
  // replaced while the routine waits.
  const RewardData prize = *prize_;
  // Owed already when someone else drew it (the wheel's gift), else owed now.
  const int64_t owed = preOwed_ != 0 ? preOwed_ : payer_.Owe(prize, currencyAccounts.Get());
  preOwed_ = 0;
  // From here until the payment, OnDisable can settle this id if the view is hidden.
  owedNow_ = owed;
  {
    giftState_ = "Explode";
    if (engine::GameObject* b = buttons.Get()) b->SetActive(false);
    co_await engine::WaitSeconds(0.75f);
    if (RewardCell* cell = giftRewardCell.Get()) {
      cell->gameObject().SetActive(true);
      cell->SetData(prize);
    }
    if (engine::GameObject* box = giftView.Get()) box->SetActive(false);
    if (engine::GameObject* effect = giftOpenEffect.Get()) effect->SetActive(true);
    co_await engine::WaitSeconds(0.2f);
    if (engine::Transform* t = continueButton.Get())
      engine::Tweens::Scale(*t, 1.0f, 0.2f).SetEase(engine::Ease::OutBack).SetDelay(0.5f);
  }
  // A shop item has no icons to fly, so it is settled right after the reveal; other prizes wait
  // for the landed flag.
  if (prize.GetRewardType() == RewardType::RandomShopItem) {
    payer_.Settle(owed, prize);
    owedNow_ = 0;
    co_await engine::WaitSeconds(1.0f);
  } else {
    co_await engine::WaitSeconds(0.3f);
    engine::Vector2 from{0, 0};
    if (RewardCell* cell = giftRewardCell.Get()) from = PrizePayer::CanvasPoint(cell->transform());
    const std::shared_ptr<bool> landed = PrizePayer::FlyFlagged(prize, currencyAccountViewCollection.Get(), from);
    float waited = 0.0f;
    // Polling every 0.05 seconds reaches the limit after about 100 rounds; the prize is then
    // settled whether or not the flight reported back.
    while (!*landed && waited < 5.0f) {  // a flight that lost its way does not hold the payment for ever
      co_await engine::WaitSeconds(0.05f);
      waited += 0.05f;
    }
    payer_.Settle(owed, prize);
    owedNow_ = 0;
  }
  opening_ = false;
  // Runs last, with owedNow_ and opening_ already cleared, so the callback may drop the prize.
  if (onPaid) onPaid();
}

}  // namespace Orvn
