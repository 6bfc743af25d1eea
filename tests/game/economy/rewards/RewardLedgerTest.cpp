#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempFolder.h"
#include "game/economy/rewards/RewardLedger.h"
#include "game/shop/GDEShopItemData.h"
#include "tests/game/economy/rewards/RewardTestWorld.h"

using namespace Orvn;
using engine::testing_support::TempFolder;

namespace {

// The saved game of one run over a data folder: the store, the item tables and two
// stored accounts, read back from disk as a restarted game reads them.
struct SavedGame : engine::AssetLookup {
  engine::PreferenceStore store;
  rewardworld::Items3 items;
  Currency gems, keys;
  FloatVariable gemBalance, keyBalance;
  CurrencyAccount gemAccount, keyAccount;
  RewardLedger ledger{store, items.tables, *this};

  explicit SavedGame(const std::filesystem::path& folder) : store(folder), items(folder) {
    engine::PreferenceStore::SetCurrent(&store);
    gems.currencyName = "Gems";
    keys.currencyName = "Keys";
    Account(gemAccount, gemBalance, gems, "balance.gems");
    Account(keyAccount, keyBalance, keys, "balance.keys");
  }
  ~SavedGame() override { engine::PreferenceStore::SetCurrent(nullptr); }
  static void Account(CurrencyAccount& account, FloatVariable& balance, Currency& currency, const char* key) {
    balance._isPref = true;
    balance._prefKey = key;
    balance.LoadStoredState();
    account.currencyType = &currency;
    account.balance = BaseReference<float>(balance);
  }
  engine::DataAsset* FindAsset(std::string_view name) const override {
    if (name == "GemsAccount") return const_cast<CurrencyAccount*>(&gemAccount);
    if (name == "KeysAccount") return const_cast<CurrencyAccount*>(&keyAccount);
    return nullptr;
  }
  std::string KindName(const std::type_info&) const override { return "asset"; }
  std::string KindOf(const engine::DataAsset&) const override { return "asset"; }

  bool YOwned() { return GDEShopItemData("Y", items.tables).IsPurchased(); }
};

RewardPayment Pay(const char* account, int amount) {
  RewardPayment p;
  p.kind = RewardPayment::Kind::Currency;
  p.account = account;
  p.amount = amount;
  p.source = "Test";
  return p;
}
RewardPayment Unlock(const char* item) {
  RewardPayment p;
  p.kind = RewardPayment::Kind::ShopItem;
  p.item = item;
  return p;
}

// What a crash leaves: the data folder's files as they are on disk at that instant.
void Snapshot(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  for (const auto& entry : std::filesystem::directory_iterator(from))
    std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

// A claim of 30 gems, item Y and 2 keys, marked claimed in the same write. Whatever instant
// the game dies at, the next start pays what is owed and ends with everything paid exactly
// once (or, dying before the claim, with nothing paid and nothing marked); a second start
// pays nothing more.
TEST(RewardLedger, ACrashAtAnyStepEndsPaidExactlyOnce) {
  TempFolder live, crashes;
  std::map<std::string, std::filesystem::path> images;
  {
    SavedGame game(live.Path());
    game.store.Flush();
    Snapshot(live.Path(), images["before the claim"] = crashes / "0");
    std::vector<RewardPayment> owed = game.ledger.Owe({Pay("GemsAccount", 30), Unlock("Y"), Pay("KeysAccount", 2)},
                                                     [&] { game.store.SetInt("claimed", 1); });
    ASSERT_EQ(owed.size(), 3u);
    Snapshot(live.Path(), images["claimed, nothing paid"] = crashes / "1");
    ASSERT_TRUE(game.ledger.Settle(owed[0].id));
    Snapshot(live.Path(), images["gems paid"] = crashes / "2");
    ASSERT_TRUE(game.ledger.Settle(owed[1].id));
    Snapshot(live.Path(), images["item unlocked"] = crashes / "3");
    // Between the unlock reaching disk and being struck from the owed list.
    Snapshot(crashes / "2", images["unlocked, not yet struck"] = crashes / "2b");
    std::filesystem::copy_file(crashes / "3" / "itemdata.json", crashes / "2b" / "itemdata.json",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(game.ledger.Settle(owed[2].id));
    EXPECT_FALSE(game.ledger.Settle(owed[2].id)) << "settled twice";
    Snapshot(live.Path(), images["all paid"] = crashes / "4");
  }
  for (const auto& [moment, image] : images) {
    SCOPED_TRACE(moment);
    const bool claimed = moment != "before the claim";
    for (int start = 0; start < 2; ++start) {
      SavedGame restarted(image);
      restarted.ledger.SettleAll();
      EXPECT_EQ(restarted.gemBalance.Value(), claimed ? 30.0f : 0.0f);
      EXPECT_EQ(restarted.keyBalance.Value(), claimed ? 2.0f : 0.0f);
      EXPECT_EQ(restarted.YOwned(), claimed);
      EXPECT_EQ(restarted.store.GetInt("claimed"), claimed ? 1 : 0);
      EXPECT_TRUE(restarted.ledger.Owed().empty());
    }
  }
}

// Every payment is reported once, when it is made: the one place payments are seen.
TEST(RewardLedger, ReportsEachPaymentOnceWhenPaid) {
  TempFolder folder;
  SavedGame game(folder.Path());
  std::vector<std::string> reported;
  game.ledger.AddPaidListener([&](const RewardPayment& p) { reported.push_back(p.kind == RewardPayment::Kind::Currency ? p.account : p.item); });
  std::vector<RewardPayment> owed = game.ledger.Owe({Pay("GemsAccount", 5), Unlock("Y"), Pay("Nowhere", 9)});
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(game.ledger.SettleAll(), 2);
  EXPECT_EQ(game.ledger.SettleAll(), 0);
  EXPECT_EQ(reported, (std::vector<std::string>{"GemsAccount", "Y"}));
  // An account that is gone keeps its payment owed rather than dropping it.
  ASSERT_EQ(game.ledger.Owed().size(), 1u);
  EXPECT_EQ(game.ledger.Owed()[0].account, "Nowhere");
}

// An owed list that cannot be read is kept aside with a message, and the game goes on.
TEST(RewardLedger, AnUnreadableOwedListIsKeptAside) {
  TempFolder folder;
  {
    engine::PreferenceStore store(folder.Path());
    store.SetString(RewardLedger::kOwedKey, "{\"owed\": [{\"id\": ");
    store.Flush();
  }
  SavedGame game(folder.Path());
  EXPECT_TRUE(game.ledger.Owed().empty());
  EXPECT_EQ(game.store.GetString("rewards.owed.unreadable"), "{\"owed\": [{\"id\": ");
  ASSERT_EQ(game.ledger.Owe({Pay("GemsAccount", 4)}).size(), 1u);
  EXPECT_EQ(game.ledger.SettleAll(), 1);
  EXPECT_EQ(game.gemBalance.Value(), 4.0f);
}
