/*
 * Runs the prize wheel from the spin button to the paid prize. DoSpin learns the winner as soon as
 * the wheel starts and records the prize as owed; when the wheel stops, its callback starts
 * GrantReward, which shows the prize, settles it and has the slice removed, and SliceRemoved opens
 * the screen for the next spin. owed_, owedPrize_ and owedIsGift_ describe the one prize
 * outstanding, and busy_ blocks further spins meanwhile. rewards and the wheel's items are
 * parallel lists, so an index must mean the same prize in both.
 */
#include "game/meta/WheelOfFortuneView.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/UIRoot.h"
#include "game/core/LargeNumberFormatter.h"
#include "game/core/LocalizedText.h"
#include "game/economy/rewards/RewardPayment.h"
#include "game/meta/GrantGiftNotification.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/shop/GDEShopItemData.h"

namespace Orvn {

namespace {
float Level(const BaseReference<int>& level) { return static_cast<float>(level.Value()); }
}  // namespace

void WheelOfFortuneView::Awake() {
  UiElementViewInterface::Awake();
  // The callback holds a Ref instead of a bare pointer, so a wheel that outlives this view calls
  // into nothing.
  engine::Ref<WheelOfFortuneView> self(this);
  if (SpinWheelManager* wheel = spinWheel.Get())
    wheel->onFinishedSpin = [self](int selected) {
      if (WheelOfFortuneView* v = self.Get()) v->WheelFinishedSpinning(selected);
    };
}

void WheelOfFortuneView::OnShowStart() {
  spinCount = 0;
  busy_ = false;
  ShowSpinsLeft();
  EnableSpinButton(IsFreeSpin() ? 0 : 1);
  // Runs after EnableSpinButton because it switches the buttons off again when the wheel can't be
  // built; in the other order a button would show on a wheel that can't spin.
  PopulateWheel();
  FadeInSpinButtons();
}

void WheelOfFortuneView::OnDisable() {
  // Left mid-spin or mid-flight: the prize was the player's from the spin on.
  SettleOwed();
  busy_ = false;
  UiElementViewInterface::OnDisable();
}

// Can be called repeatedly: clearing owed_ makes a second call do nothing, so GrantReward and
// OnDisable may both reach it. The payer has to be the one DoSpin recorded the prize with, which
// owedIsGift_ remembers.
void WheelOfFortuneView::SettleOwed() {
  if (owed_ == 0) return;
  (owedIsGift_ ? giftPayer_ : wheelPayer_).Settle(owed_, owedPrize_);
  owed_ = 0;
}

void WheelOfFortuneView::ShowSpinsLeft() {
  if (engine::Label* label = spinsLeftLabel.Get())
    label->text = std::to_string(std::max(0, spinsAllowed - spinCount));
}

// Shows one button and hides the rest: 0 for a free spin, 1 when the first spin isn't free, 2
// after a spin has been made. An index out of range leaves all of them hidden. The event carries
// the number of the coming spin, hence spinCount + 1.
void WheelOfFortuneView::EnableSpinButton(int index) {
  SetSpinButtonsEnabled(false);
  if (index >= 0 && index < static_cast<int>(spinButtons.size()))
    if (engine::GameObject* b = spinButtons[static_cast<size_t>(index)].Get()) b->SetActive(true);
  if (!IsFreeSpin())
    GameAnalytics::NewDesignEvent(fmt::format("Rewarded:Meta:Wheel:WheelSpin{}:Displayed", spinCount + 1),
                                  Level(currentLevel));
}

void WheelOfFortuneView::SetSpinButtonsEnabled(bool isEnabled) {
  for (auto& button : spinButtons)
    if (engine::GameObject* b = button.Get()) b->SetActive(isEnabled);
}

void WheelOfFortuneView::PopulateWheel() {
  std::vector<std::string> exclusions;
  rewards.clear();
  SpinWheelManager* wheel = spinWheel.Get();
  if (!wheel) return;
  wheel->items.clear();
  RewardPicker* picker = rewardPicker.Get();
  for (int i = 0; i < rewardCount && picker; ++i) {
    std::optional<RewardData> reward = picker->PickReward(&exclusions);
    if (!reward) {
      // A wheel with a missing prize has fewer slices rather than an empty one.
      engine::Log::Warning("[WheelOfFortuneView] - the wheel's picker has nothing more to give");
      break;
    }
    SpinItem slice;
    slice.description = reward->ToString();
    slice.color = reward->DefaultColor();
    // A currency by its own icon; a skin or a gift by the prize's picture.
    slice.icon = reward->CurrencyType() && reward->GetRewardType() == RewardType::Currency
                     ? reward->CurrencyType()->CurrencyIcon()
                     : reward->DefaultIcon();
    // The excluded items go back to the picker on the next pass, so it can avoid a skin already on
    // the wheel. Currencies aren't listed and may fill several slices.
    if (reward->GetRewardType() == RewardType::RandomShopItem) exclusions.push_back(reward->RewardedShopItem());
    if (reward->GetRewardType() == RewardType::Currency) slice.text = LargeNumberFormatter().Format(reward->RewardAmount());
    // Both lists grow together, which lets DoSpin use the wheel's selectedItem as an index into
    // rewards.
    rewards.push_back(*reward);
    wheel->items.push_back(slice);
  }
  if (!wheel->AutoGenerateSpin()) SetSpinButtonsEnabled(false);
}

void WheelOfFortuneView::SpinButtonClicked() {
  if (!TestSpin() || busy_) return;
  SpinWheelManager* wheel = spinWheel.Get();
  if (!wheel || wheel->items.size() < 3 || wheel->IsWheelSpinning()) return;
  if (IsFreeSpin()) {
    GameAnalytics::NewDesignEvent("Rewarded:Meta:Wheel:WheelFreeSpin:Taken");
    DoSpin();
    return;
  }
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  busy_ = true;  // until the ad has answered
  engine::Ref<WheelOfFortuneView> self(this);
  ads->PlayRewardedAd([self](bool success) {
    WheelOfFortuneView* v = self.Get();
    if (!v) return;
    // Must be cleared before DoSpin, which returns at once while busy_ is set.
    v->busy_ = false;
    if (!success) return;
    v->DoSpin();
    // DoSpin has already raised spinCount, so no + 1 here: a spin shown as WheelSpin2 while
    // spinCount was 1 is logged as WheelSpin2 again.
    GameAnalytics::NewDesignEvent(fmt::format("Rewarded:Meta:Wheel:WheelSpin{}:Watched", v->spinCount),
                                  Level(v->currentLevel));
  });
}

void WheelOfFortuneView::NoThanksButtonClicked() {
  GameAnalytics::NewDesignEvent(fmt::format("Rewarded:Meta:Wheel:WheelSpin{}:NotTaken", spinCount + 1),
                                Level(currentLevel));
}

void WheelOfFortuneView::DoSpin() {
  SpinWheelManager* wheel = spinWheel.Get();
  if (!wheel || busy_ || !TestSpin()) return;
  // Spin sets selectedItem at once, so the prize is known and recorded below while the wheel has
  // yet to turn. If it refuses, no spin is counted and the buttons stay.
  if (!wheel->Spin()) return;
  busy_ = true;
  FadeOutSpinButtons();
  spinCount += 1;
  ShowSpinsLeft();
  const size_t won = static_cast<size_t>(wheel->selectedItem);
  owedIsGift_ = false;
  owed_ = 0;
  // A winner without a matching reward becomes an empty prize.
  owedPrize_ = won < rewards.size() ? rewards[won] : RewardData{};
  // A gift's content is drawn now, so what the spin won is known and kept across a crash.
  if (owedPrize_.GetRewardType() == RewardType::MysteryGift || owedPrize_.GetRewardType() == RewardType::RewardPicker) {
    // Taken from the slice's own type before the next line replaces owedPrize_ with the content. A
    // RewardPicker prize is resolved too but stays with wheelPayer_. If nothing can be resolved,
    // owedPrize_ stays as it was.
    owedIsGift_ = owedPrize_.GetRewardType() == RewardType::MysteryGift;
    if (std::optional<RewardData> inside = ResolveReward(owedPrize_)) owedPrize_ = *inside;
  }
  auto countSpin = [this] { globalSpinCount.Value(globalSpinCount.Value() + 1); };
  // The count is raised exactly once: inside Owe's write when the prize is recorded, or by the
  // line below when Owe returns 0 without running it.
  owed_ = (owedIsGift_ ? giftPayer_ : wheelPayer_).Owe(owedPrize_, currencyAccounts.Get(), countSpin);
  if (owed_ == 0) countSpin();  // nothing to pay (logged), the spin still counts
}

void WheelOfFortuneView::WheelFinishedSpinning(int selectedItem) { StartRoutine(GrantReward(selectedItem)); }

// The slice's own type picks the show, while owedPrize_ is what gets paid: a gift holding currency
// still opens the gift pop-up. A RewardPicker slice has no show and is settled straight away in
// the last branch. `shown` is a copy because the routine is suspended between waits and rewards
// can change meanwhile.
engine::Routine WheelOfFortuneView::GrantReward(int index) {
  const RewardData shown = index >= 0 && static_cast<size_t>(index) < rewards.size() ? rewards[static_cast<size_t>(index)]
                                                                                      : RewardData{};
  engine::UIRoot* ui = engine::UIRoot::Main();
  // No lambdas over this routine's locals: flags made outside it, waited on by polling.
  if (shown.GetRewardType() == RewardType::MysteryGift) {
    GameAnalytics::NewDesignEvent("Rewarded:Meta:Wheel:WheelReward:MysteryGift");
    if (ui && giftGrantedNotificationPrefab) {
      engine::UINotification& n = ui->ShowNotification(giftGrantedNotificationPrefab, {.title = Translated("YOU_FOUND_A_GIFT")});
      if (auto* gift = n.gameObject().GetComponentInChildren<GrantGiftNotification>(true)) {
        gift->currencyAccounts = currencyAccounts;
        gift->currencyAccountViewCollection = currencyViews;
        gift->Hold(owedPrize_, owed_);
        owed_ = 0;  // the pop-up pays it now
      }
      const std::shared_ptr<bool> closed = PrizePayer::ClosedFlag(n);
      while (!*closed) co_await engine::WaitSeconds(0.05f);
    }
    // Pays only if no pop-up took the prize over, since owed_ is 0 after Hold.
    SettleOwed();
  } else if (shown.GetRewardType() == RewardType::RandomShopItem) {
    engine::Haptics::Instance().Play(engine::HapticTypes::Success);
    if (ui && characterUnlockedNotificationPrefab) {
      engine::UINotification& n = ui->ShowNotification(characterUnlockedNotificationPrefab, {.title = Translated("HERO_UNLOCKED")});
      if (auto* cell = n.gameObject().GetComponentInChildren<RewardCell>(true)) cell->SetData(owedPrize_);
      const std::shared_ptr<bool> closed = PrizePayer::ClosedFlag(n);
      while (!*closed) co_await engine::WaitSeconds(0.05f);
    }
    const std::string key = owedPrize_.RewardedShopItem();
    SettleOwed();
    GameAnalytics::NewDesignEvent("Rewarded:Meta:Wheel:WheelReward:ShopItem_" + key);
  } else if (shown.GetRewardType() == RewardType::Currency) {
    engine::Vector2 from{0, 0};
    if (SpinWheelManager* wheel = spinWheel.Get()) from = PrizePayer::CanvasPoint(wheel->transform());
    const std::shared_ptr<bool> landed = PrizePayer::FlyFlagged(owedPrize_, currencyViews.Get(), from);
    float waited = 0.0f;
    // Gives up after about 5 seconds, roughly a hundred polls, so a flight that never reports
    // landing can't hold the prize or the screen.
    while (!*landed && waited < 5.0f) {
      co_await engine::WaitSeconds(0.05f);
      waited += 0.05f;
    }
    const Currency* currency = owedPrize_.CurrencyType();
    GameAnalytics::NewDesignEvent(fmt::format("Rewarded:Meta:Wheel:WheelReward:{} (Currency)_{}",
                                              currency ? currency->name() : std::string("None"),
                                              owedPrize_.RewardAmount()));
    SettleOwed();
  } else {
    SettleOwed();
  }
  // The won slice goes; the rest share the wheel.
  if (index >= 0 && static_cast<size_t>(index) < rewards.size()) rewards.erase(rewards.begin() + index);
  // The same index has just been erased from rewards. RemoveSlice erases it from the wheel's
  // items, so after slice 2 is won the old slice 3 is number 2 in both lists.
  RemoveWonSlice(index);
}

void WheelOfFortuneView::RemoveWonSlice(int index) {
  engine::Ref<WheelOfFortuneView> self(this);
  if (SpinWheelManager* wheel = spinWheel.Get()) {
    wheel->RemoveSlice(index, [self] {
      if (WheelOfFortuneView* v = self.Get()) v->SliceRemoved();
    });
  } else {
    // Without a wheel there is no callback to wait for; calling directly keeps busy_ from staying
    // set.
    SliceRemoved();
  }
}

void WheelOfFortuneView::SliceRemoved() {
  busy_ = false;
  // On the last spin the button root stays hidden, as DoSpin left it, and the listener decides
  // what follows.
  if (spinCount >= spinsAllowed) {
    if (onRanOutOfSpins) onRanOutOfSpins.Invoke();
    return;
  }
  if (spinCount > 0) EnableSpinButton(2);
  FadeInSpinButtons();
}

// Switches only the shared root; which single button is active stays as EnableSpinButton left it.
void WheelOfFortuneView::FadeInSpinButtons() {
  if (engine::GameObject* root = spinButtonsRoot.Get()) root->SetActive(true);
}

void WheelOfFortuneView::FadeOutSpinButtons() {
  if (engine::GameObject* root = spinButtonsRoot.Get()) root->SetActive(false);
}

}  // namespace Orvn
