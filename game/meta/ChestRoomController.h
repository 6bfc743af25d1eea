#pragma once
// The chest room's rules. Each chest costs a key and holds a prize; the best prize is
// shown before the chests are shuffled; without keys the room offers more for an ad, and
// once every chest is open it offers to go on.
//
// Spending the key and owing the prize are one write (PrizePayer): a crash between the
// tap and the reveal, or during the icons' flight, loses neither, and the next start pays
// what was owed. The prize is settled when its show ends (icons landed, pop-up closed).
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "game/economy/CurrencyAccount.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/economy/CurrencyAccountViewCollection.h"
#include "game/flow/views/IViewBaseDelegate.h"
#include "game/meta/ChestRoomView.h"
#include "game/meta/PrizePayer.h"

namespace Orvn {

class ChestRoomController final : public engine::Component,
                                  public MVC::Shared::IViewBaseDelegate<ChestCell, ChestData> {
 public:
  engine::Ref<CurrencyAccount> keysAccount;
  engine::Ref<CurrencyAccountCollection> currencyAccounts;
  engine::Ref<CurrencyAccountViewCollection> currencyAccountViewCollection;
  engine::Ref<ChestRoomView> chestRoomView;
  engine::Prefab chestCellPrefab;
  engine::Prefab characterUnlockedNotificationPrefab;
  engine::Prefab buyKeysPopUpPrefab;
  // The chests as authored (the settings' list); the room works on its own copy.
  std::vector<ChestData> chests;
  int32_t keysRewardedPerAd = 3;
  int32_t moreKeysOfferCount = 0;

  const std::vector<ChestData>& Chests() const { return chests; }

  void Start() override;
  // Left before a reveal ended: what the opened chests hold is paid now.
  void OnDisable() override;
  void ShowChestRoom();
  void HideChestRoom();
  void ResetAndShuffleChests();
  void InitializeChests();
  // The prize worth most (a skin 1000, a currency its value weight times the amount); the
  // first in list order among equals; none when no chest holds anything payable.
  std::optional<RewardData> FindBestReward() const;
  void ChestCellSelected(ChestCell& cell);
  void ChestRevealed(ChestCell& cell);
  void AdForKeysButtonPressed();
  void RewardedAdCallback(bool success);
  ChestCell* RefreshCell(MVC::Shared::ViewBase<ChestCell, ChestData>& view, size_t viewIndex) override;
  std::string TypeName() const override { return "ChestRoomController"; }

 private:
  bool AllOpen() const;
  void ShowMoreKeysPopUp();
  void Settle(size_t index);
  PrizePayer payer_{.source = "Chest", .skinItemType = "Chest"};
  bool started_ = false;
};

}  // namespace Orvn
