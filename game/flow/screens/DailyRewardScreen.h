#pragma once
// The daily reward panel: the day's prizes in a row of reward cells, a gem balance
// the gems fly to, and the claim button (it appears after the pop-up delay). Panel
// "DailyReward" of category "Screens"; the button is "ClaimDailyRewardButton".
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRoot.h"
#include "game/economy/rewards/RewardCollectionGranter.h"
#include "game/economy/rewards/RewardCollectionView.h"
#include "game/flow/screens/DailyRewardCountdown.h"
#include "game/meta/DelayCall.h"

namespace Orvn {

struct DailyRewardScreen {
  static constexpr const char* kPanel = "DailyReward";
  static constexpr const char* kClaimButton = "ClaimDailyRewardButton";
  static constexpr const char* kCloseTimer = "DailyRewardCloseTimer";

  engine::UIElement* panel = nullptr;
  RewardCollectionView* rewards = nullptr;
  RewardCollectionGranter* granter = nullptr;
  engine::Label* gemLabel = nullptr;
  // Runs a moment after everything is paid, so the player sees what the boxes held; the
  // scene binds what it does (the main flow goes back to the menu).
  DelayCall* closeTimer = nullptr;

  // Builds the panel, hidden, under the root's object.
  static DailyRewardScreen Build(engine::UIRoot& root);
  // Puts the countdown to the next reward on the main menu (found by name); none without one.
  static DailyRewardCountdown* BuildMenuCountdown(engine::UIRoot& root);
  static engine::Prefab RewardCellTemplate();
};

}  // namespace Orvn
