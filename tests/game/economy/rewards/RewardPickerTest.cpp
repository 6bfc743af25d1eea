#include <gtest/gtest.h>

#include <map>

#include "game/core/SeedBasedRandomizer.h"
#include "game/economy/rewards/LessOrEqualThanRequiredAmount.h"
#include "game/economy/rewards/RewardOdds.h"
#include "game/economy/rewards/RewardPayment.h"
#include "game/shop/GDEShopItemData.h"
#include "tests/game/economy/rewards/RewardTestWorld.h"

using namespace Orvn;
using namespace rewardworld;

namespace {

struct RewardPickerTest : testing::Test {
  Items3 items;
  Currency gems, keys;
  RewardPicker picker, nested;
  ScriptedRandomizer random;
  RewardPickerTest() {
    gems.currencyName = "Gems";
    keys.currencyName = "Keys";
  }
};

}  // namespace

// A group whose only rewards are shop items over owned items is no candidate, and the one
// group left is taken without a draw: each pick draws once, for the reward in the group.
TEST_F(RewardPickerTest, AGroupOfOwnedItemsIsSkippedAndALoneGroupTakesNoDraw) {
  picker.rewardGroups = {Group("A", 3, {Weighted(Coins(gems, 10))}), Group("B", 1, {Weighted(Items({"X"}))})};
  random.units = {0.99f};  // would reach B if B were drawn for
  for (int i = 0; i < 20; ++i) {
    std::optional<RewardData> r = picker.PickReward(nullptr, &random);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ToString(), "Reward (Gems : 10)");
  }
  EXPECT_EQ(random.draws, 20);
}

// What makes a pick give nothing: only a disabled group could pay; every item owned or
// blacklisted; a hand-over to a picker with nothing to give.
TEST_F(RewardPickerTest, NothingPickableGivesNone) {
  RewardGroup disabled = Group("Off", 1, {Weighted(Coins(gems, 5))});
  disabled.enabled = BaseReference<bool>(false);
  const RewardPicker::Blacklist yz{"Y", "Z"};
  struct Case {
    const char* name;
    std::vector<RewardGroup> groups;
    const RewardPicker::Blacklist* blacklist;
    bool seemsPickable;  // a hand-over is offered; only its own pick finds nothing
  } cases[] = {
      {"disabled group", {disabled}, nullptr, false},
      {"owned or blacklisted", {Group("Items", 1, {Weighted(Items({"X", "Y", "Z"}))})}, &yz, false},
      {"hand-over to nothing", {Group("Next", 1, {Weighted(HandOver(RewardType::RewardPicker, nested))})}, nullptr, true},
  };
  nested.rewardGroups = {disabled};
  for (const Case& c : cases) {
    picker.rewardGroups = c.groups;
    EXPECT_EQ(picker.TestPickReward(c.blacklist), c.seemsPickable) << c.name;
    EXPECT_FALSE(picker.PickReward(c.blacklist, &random)) << c.name;
  }
}

// X is owned and Y blacklisted: every pick is Z. Once Z is unlocked through another record
// of the tables, the shop item is no longer offered and the currency group pays instead.
TEST_F(RewardPickerTest, ShopItemsSkipOwnedAndBlacklistedAndSeeUnlocksFromElsewhere) {
  picker.rewardGroups = {Group("Coins", 1, {Weighted(Coins(gems, 7))}), Group("Items", 1000, {Weighted(Items({"X", "Y", "Z"}))})};
  const RewardPicker::Blacklist y{"Y"};
  SeedBasedRandomizer seeded(5);
  for (int i = 0; i < 50; ++i) {
    std::optional<RewardData> r = picker.PickReward(&y, &seeded);
    ASSERT_TRUE(r);
    if (r->rewardType == RewardType::RandomShopItem) {
      EXPECT_EQ(r->RewardedShopItem(), "Z");
    }
  }
  GDEShopItemData("Z").SetIsPurchased(true);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(picker.PickReward(&y, &seeded)->ToString(), "Reward (Gems : 7)");
}

// A pick is a copy: changing it leaves the asset's reward as it was, and only the copy
// carries the chosen item.
TEST_F(RewardPickerTest, APickIsACopy) {
  picker.rewardGroups = {Group("Items", 1, {Weighted(Items({"Y"}))}), Group("Coins", 1, {Weighted(Coins(gems, 40))})};
  random.units = {0.9f};
  std::optional<RewardData> coins = picker.PickReward(nullptr, &random);
  ASSERT_TRUE(coins);
  coins->SetRewardAmount(999);
  EXPECT_EQ(picker.rewardGroups[1].rewards[0].reward.RewardAmount(), 40);
  random.units = {0.1f};
  std::optional<RewardData> item = picker.PickReward(nullptr, &random);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->RewardedShopItem(), "Y");
  EXPECT_EQ(item->GetRewardIcon(), "y-pic");
  EXPECT_TRUE(picker.rewardGroups[0].rewards[0].reward.RewardedShopItem().empty());
}

// A reward never pays more than is missing towards a target.
TEST_F(RewardPickerTest, LessOrEqualThanRequiredAmountPassesOnlyWhatIsMissing) {
  LessOrEqualThanRequiredAmount cap;
  cap.maxAmount = BaseReference<float>(100.0f);
  cap.currentAmount = BaseReference<float>(80.0f);
  EXPECT_TRUE(cap.TestReward(Coins(gems, 20)));
  EXPECT_FALSE(cap.TestReward(Coins(gems, 21)));
  WeightedReward capped = Weighted(Coins(gems, 21));
  capped.rewardConditions = {&cap};
  picker.rewardGroups = {Group("Capped", 1, {capped, Weighted(Coins(keys, 1))})};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(picker.PickReward(nullptr, &random)->CurrencyType(), &keys);
}

// Draws follow the weights of groups, rewards, hand-overs and items alike.
TEST_F(RewardPickerTest, DrawsFollowTheWeights) {
  nested.rewardGroups = {Group("Deep", 1, {Weighted(Coins(keys, 1), 1), Weighted(Coins(keys, 2), 3)})};
  picker.rewardGroups = {Group("Coins", 6, {Weighted(Coins(gems, 10), 2), Weighted(Coins(gems, 20), 1)}),
                         Group("Items", 2, {Weighted(Items({"X", "Y", "Z"}))}),
                         Group("Next", 2, {Weighted(HandOver(RewardType::RewardPicker, nested))})};
  const std::map<std::string, double> expected = RewardOdds::Expected(picker);
  EXPECT_NEAR(expected.at("Reward (Gems : 10)"), 0.4, 1e-9);
  EXPECT_NEAR(expected.at("Reward (RandomShopItem : Y)"), 0.1, 1e-9);
  EXPECT_NEAR(expected.at("Reward (Keys : 2)"), 0.15, 1e-9);
  EXPECT_EQ(expected.count("Reward (RandomShopItem : X)"), 0u);
  std::map<std::string, int> counts;
  SeedBasedRandomizer seeded(11);
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) ++counts[RewardOdds::OutcomeName(picker.PickReward(nullptr, &seeded))];
  for (const auto& [name, share] : expected) EXPECT_NEAR(counts[name] / double(draws), share, 0.01) << name;
}

// Opening a reward down to a payment: a mystery gift opens its picker, a picker hands over,
// and a shop item already chosen but owned since is chosen again.
TEST_F(RewardPickerTest, ResolveOpensGiftsAndPickersAndRechoosesOwnedItems) {
  nested.rewardGroups = {Group("Inside", 1, {Weighted(Items({"Y"}))})};
  std::optional<RewardData> gift = ResolveReward(HandOver(RewardType::MysteryGift, nested), nullptr, &random);
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->RewardedShopItem(), "Y");
  RewardData chosen = Items({"Y", "Z"});
  chosen.RewardedShopItem("Y");
  GDEShopItemData("Y").SetIsPurchased(true);
  EXPECT_EQ(ResolveReward(chosen, nullptr, &random)->RewardedShopItem(), "Z");
  EXPECT_FALSE(ResolveReward(HandOver(RewardType::MysteryGift, nested), nullptr, &random));
}
