/*
 * Runs the chest room from shuffling the prizes to paying them. Showing the room resets and
 * shuffles the chests and hands them to the view, whose cells report taps and reveals back here. A
 * tap takes a key and records the prize as owed in one step; the prize is settled later, when its
 * flight or pop-up ends or the room is disabled. Cells and chests are matched by index, so the
 * list must keep its order while the room is in use. Callbacks that may come late hold a Ref and
 * do nothing once the room is gone.
 */
#include "game/meta/ChestRoomController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/UIRoot.h"
#include "game/core/GlobalRandomSource.h"
#include "game/core/LocalizedText.h"
#include "game/economy/CurrencyFlowReason.h"
#include "game/economy/rewards/RewardPayment.h"
#include "game/meta/AdForKeysPopUp.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/GameAnalytics.h"

namespace Orvn {

namespace {
// OfferEvent("Watched", 2) gives "Rewarded:Meta:MoreKeys2:Watched".
std::string OfferEvent(const char* step, int count) {
  return fmt::format("Rewarded:Meta:MoreKeys{}:{}", count, step);
}
}  // namespace

// ShowChestRoom calls this too, since the room may be shown before its own Start has run; the flag
// keeps the view from being set up twice.
void ChestRoomController::Start() {
  if (started_) return;
  started_ = true;
  if (ChestRoomView* view = chestRoomView.Get()) {
    view->InitializeView(this, chestCellPrefab, chests);
    view->AdForKeysButtonPressed = [this] { AdForKeysButtonPressed(); };
  }
}

void ChestRoomController::OnDisable() {
  // Prizes still flying or waiting behind a pop-up are settled now. Their callbacks find nothing
  // owed if they come later.
  for (size_t i = 0; i < chests.size(); ++i) Settle(i);
}

void ChestRoomController::ShowChestRoom() {
  Start();
  moreKeysOfferCount = 0;
  ResetAndShuffleChests();
  if (ChestRoomView* view = chestRoomView.Get()) view->Show();
}

void ChestRoomController::HideChestRoom() {
  if (ChestRoomView* view = chestRoomView.Get()) view->Hide();
}

void ChestRoomController::InitializeChests() {
  for (ChestData& chest : chests) {
    chest.isOpen = false;
    chest.owedPayment = 0;
    if (chest.useRewardPicker) chest.PickRewardUsingRewardPicker();
    // What the chest gives must be known now, to show the best of them: a box inside a
    // box is opened here, a skin chosen.
    if (std::optional<RewardData> prize = ResolveReward(chest.reward)) {
      chest.reward = *prize;
    } else {
      // Nothing left to give (every skin owned, say): the chest stands open and empty, so
      // no key is spent on it.
      engine::Log::Warning("[ChestRoomController] - a chest has nothing to give: " + chest.reward.ToString());
      chest.isOpen = true;
    }
  }
}

// An open chest scores -1, which cannot beat the starting -1, so with every chest open there is no
// best. On a tie the earlier chest stays: scores 5, 20, 20 give the second.
std::optional<RewardData> ChestRoomController::FindBestReward() const {
  const ChestData* best = nullptr;
  float bestScore = -1.0f;
  for (const ChestData& chest : chests) {
    const float score = chest.isOpen ? -1.0f : PrizeScore(chest.reward);
    if (score > bestScore) {
      best = &chest;
      bestScore = score;
    }
  }
  if (!best) return std::nullopt;
  return best->reward;
}

void ChestRoomController::ResetAndShuffleChests() {
  InitializeChests();
  ChestRoomView* view = chestRoomView.Get();
  if (view) {
    std::optional<RewardData> best = FindBestReward();
    view->SetBestReward(best ? &*best : nullptr);
    CurrencyAccount* keys = keysAccount.Get();
    if (!keys || !keys->TestWithdrawal(1)) {
      view->ShowAdForKeysOfferView();
    } else {
      view->ShowKeyTrackerView();
    }
  }
  // Fisher-Yates, so every order is as likely.
  for (size_t i = chests.size(); i > 1; --i) {
    // Settles place i - 1 from the places not yet settled: with 3 chests, place 2 first, then
    // place 1, and place 0 keeps what is left.
    const auto j = static_cast<size_t>(GlobalRandomSource::Range(0, static_cast<int32_t>(i)));
    std::swap(chests[i - 1], chests[j]);
  }
  // Handed over after the shuffle, so that a cell's index means the same chest here and in the
  // view.
  if (view) {
    view->Model(chests);
    view->RefreshViews();
    // Possible right at the start, when no chest had anything to give; it then comes after the key
    // panel chosen above.
    if (AllOpen()) view->ShowContinueView();
  }
}

bool ChestRoomController::AllOpen() const {
  return std::all_of(chests.begin(), chests.end(), [](const ChestData& c) { return c.isOpen; });
}

void ChestRoomController::ShowMoreKeysPopUp() {
  engine::UIRoot* ui = engine::UIRoot::Main();
  if (!ui || !buyKeysPopUpPrefab) return;
  engine::UINotification& popUp = ui->ShowNotification(buyKeysPopUpPrefab, {.title = Translated("MORE_KEYS")});
  if (auto* offer = popUp.gameObject().GetComponentInChildren<AdForKeysPopUp>(true)) {
    // The pop-up may already be gone when the click's work is done, so it is closed through a Ref.
    engine::Ref<engine::UINotification> self(&popUp);
    offer->WatchAdForKeysButtonClickedDelegate = [this, self] {
      AdForKeysButtonPressed();
      // The pop-up's work is the ad; the room's own panels take it from here.
      if (engine::UINotification* n = self.Get()) n->Close();
    };
  }
}

void ChestRoomController::ChestCellSelected(ChestCell& cell) {
  CurrencyAccount* keys = keysAccount.Get();
  if (!keys || !keys->TestWithdrawal(1)) {
    GameAnalytics::NewDesignEvent("UI:Chests:Clicked:NoKeys");
    GameAnalytics::NewDesignEvent(OfferEvent("Displayed", moreKeysOfferCount));
    ShowMoreKeysPopUp();
    return;
  }
  const size_t index = cell.index;
  if (index >= chests.size() || chests[index].isOpen) return;
  ChestData& chest = chests[index];
  // The key and the prize in one write: after a crash either both happened or neither.
  const int64_t owed = payer_.Owe(chest.reward, currencyAccounts.Get(), [keys] {
    CurrencyFlowReason reason("ChestRoom", "Chest");
    keys->Withdraw(1);
  });
  if (owed == 0) return;  // logged: the prize cannot be paid, so the key is not taken
  // Marked open before SetData, because the cell's Refresh would otherwise play "Closed" and hide
  // the prize.
  chest.isOpen = true;
  chest.owedPayment = owed;
  cell.SetData(chest);
  cell.Open();
  ChestRoomView* view = chestRoomView.Get();
  if (!view) return;
  // Asked first, so leftover keys do not keep the key panel up when there is nothing left to open.
  if (AllOpen()) {
    view->ShowContinueView();
  } else if (keys->TestWithdrawal(1)) {
    view->ShowKeyTrackerView();
  } else {
    view->ShowAdForKeysOfferView();
    // The count starts at 0 when the room is shown, so the first time the keys run out is reported
    // as MoreKeys1, the next as MoreKeys2.
    moreKeysOfferCount += 1;
    GameAnalytics::NewDesignEvent(OfferEvent("Displayed", moreKeysOfferCount));
  }
}

// Clearing the owed payment makes a repeat call do nothing, so the reveal, its callbacks and
// OnDisable can all call this without paying twice.
void ChestRoomController::Settle(size_t index) {
  if (index >= chests.size() || chests[index].owedPayment == 0) return;
  payer_.Settle(chests[index].owedPayment, chests[index].reward);
  chests[index].owedPayment = 0;
}

// Shows the prize in the cell, then picks when to settle it: a shop item when its pop-up is
// hidden, or at once if no pop-up can be shown, and other prizes when their flight to the account
// ends.
void ChestRoomController::ChestRevealed(ChestCell& cell) {
  const size_t index = cell.index;
  if (index >= chests.size()) return;
  const RewardData prize = chests[index].reward;
  if (RewardCell* shown = cell.rewardCell.Get()) {
    shown->gameObject().SetActive(true);
    shown->SetData(prize);
  }
  engine::Ref<ChestRoomController> self(this);
  if (prize.GetRewardType() == RewardType::RandomShopItem) {
    engine::Haptics::Instance().Play(engine::HapticTypes::Success);
    engine::UIRoot* ui = engine::UIRoot::Main();
    if (!ui || !characterUnlockedNotificationPrefab) {
      Settle(index);
      return;
    }
    engine::UINotification& popUp = ui->ShowNotification(characterUnlockedNotificationPrefab, {.title = Translated("HERO_UNLOCKED")});
    if (auto* shown = popUp.gameObject().GetComponentInChildren<RewardCell>(true)) shown->SetData(prize);
    // Owned once the player has seen it and closed the pop-up.
    popUp.onHidden.Add([self, index] {
      if (ChestRoomController* c = self.Get()) c->Settle(index);
    });
    return;
  }
  PrizePayer::Fly(prize, currencyAccountViewCollection.Get(), PrizePayer::CanvasPoint(cell.transform()),
                  [self, index] {
                    if (ChestRoomController* c = self.Get()) c->Settle(index);
                  });
}

void ChestRoomController::AdForKeysButtonPressed() {
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->RewardedAdLoaded()) return;
  engine::Ref<ChestRoomController> self(this);
  ads->PlayRewardedAd([self](bool success) {
    if (ChestRoomController* c = self.Get()) c->RewardedAdCallback(success);
  });
}

// An ad that was not completed changes nothing, so the offer stays up. After a completed one the
// chests are checked again, as the panel depends on whether any is still closed.
void ChestRoomController::RewardedAdCallback(bool success) {
  if (!success) return;
  GameAnalytics::NewDesignEvent(OfferEvent("Watched", moreKeysOfferCount));
  if (CurrencyAccount* keys = keysAccount.Get()) {
    CurrencyFlowReason reason("Reward", "VideoAd");
    keys->Deposit(static_cast<float>(keysRewardedPerAd));
  }
  if (ChestRoomView* view = chestRoomView.Get()) {
    if (AllOpen()) {
      view->ShowContinueView();
    } else {
      view->ShowKeyTrackerView();
    }
  }
}

// Gives the cell its place in the list, which a tap or reveal uses to find its chest, and points
// its callbacks at this room. Returns null when the view has no cell there.
ChestCell* ChestRoomController::RefreshCell(MVC::Shared::ViewBase<ChestCell, ChestData>& view, size_t viewIndex) {
  ChestCell* cell = view.Item(viewIndex);
  if (!cell) return nullptr;
  cell->index = viewIndex;
  cell->gameObject().SetName("Chest" + std::to_string(viewIndex));  // what taps and scripts find
  cell->Selected = [this](ChestCell& c) { ChestCellSelected(c); };
  cell->Revealed = [this](ChestCell& c) { ChestRevealed(c); };
  return cell;
}

}  // namespace Orvn
