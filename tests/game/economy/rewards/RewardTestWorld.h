#pragma once
// Small reward worlds for the reward tests: three shop items in real item data tables
// (X owned, Y and Z not), two currencies and their stored accounts, and helpers that
// make rewards and pickers the way content does.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/itemdata/ItemDataTables.h"
#include "game/core/SharedVariables.h"
#include "game/economy/CurrencyAccount.h"
#include "game/economy/rewards/RewardPicker.h"

namespace rewardworld {

inline constexpr const char* kItems = R"({
  "version": 1,
  "schemas": {"ShopItem": {"IsPurchased": "bool", "IsNew": "bool", "ItemImage": "text"}},
  "records": [
    {"key": "X", "schema": "ShopItem", "fields": {"IsPurchased": true, "ItemImage": "x-pic"}},
    {"key": "Y", "schema": "ShopItem", "fields": {"IsPurchased": false, "ItemImage": "y-pic"}},
    {"key": "Z", "schema": "ShopItem", "fields": {"IsPurchased": false, "ItemImage": "z-pic"}}
  ]})";

inline Orvn::RewardData Coins(Orvn::Currency& currency, int amount) {
  Orvn::RewardData r;
  r.rewardType = Orvn::RewardType::Currency;
  r.currencyType = &currency;
  r.rewardAmount = amount;
  return r;
}
inline Orvn::RewardData Items(std::vector<std::string> keys) {
  Orvn::RewardData r;
  r.rewardType = Orvn::RewardType::RandomShopItem;
  r.shopItemCollection.shopItemKeys = std::move(keys);
  return r;
}
inline Orvn::RewardData HandOver(Orvn::RewardType type, Orvn::RewardPicker& picker) {
  Orvn::RewardData r;
  r.rewardType = type;
  r.rewardPicker = &picker;
  return r;
}
inline Orvn::WeightedReward Weighted(Orvn::RewardData reward, float weight = 1.0f) {
  Orvn::WeightedReward w;
  w.chanceWeight = weight;
  w.reward = std::move(reward);
  return w;
}
inline Orvn::RewardGroup Group(std::string name, float weight, std::vector<Orvn::WeightedReward> rewards) {
  Orvn::RewardGroup g;
  g.name = std::move(name);
  g.chanceWeight = weight;
  g.rewards = std::move(rewards);
  return g;
}

// Draws from a fixed list of unit values and counts the draws.
struct ScriptedRandomizer : Randomizer {
  std::vector<float> units{0.5f};
  size_t next = 0;
  int draws = 0;
  float Unit() {
    ++draws;
    return units[next++ % units.size()];
  }
  float Range(float min, float max) override { return min + (max - min) * Unit(); }
  int32_t Range(int32_t min, int32_t max) override {
    const int32_t v = min + static_cast<int32_t>(static_cast<float>(max - min) * Unit());
    return v >= max ? max - 1 : v;
  }
  float Next() override { return Unit(); }
};

struct Items3 {
  engine::ItemDataTables tables;
  explicit Items3(const std::filesystem::path& folder = {}) {
    tables.InitFromText(kItems, "gde_data.json", folder);
    engine::ItemDataTables::SetCurrent(&tables);
  }
  ~Items3() { engine::ItemDataTables::SetCurrent(nullptr); }
};

}  // namespace rewardworld
