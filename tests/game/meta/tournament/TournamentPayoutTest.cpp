/*
 * Tests that a finished tournament pays the player's tier once, even when the game is closed or
 * crashes around the payment. Each SavedTournament stands for one launch over a folder: it loads
 * the end date, best score and gem balance from there, and Settle runs the payout against them. A
 * test initializes the tournament, sets a score, moves the clock past the end and settles.
 * Building a second SavedTournament over the same folder, or over a copy of it, then shows what a
 * restart would pay.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempFolder.h"
#include "engine/time/WallClock.h"
#include "game/economy/rewards/RewardLedger.h"
#include "game/meta/tournament/PlayerVariable.h"
#include "game/meta/tournament/TournamentPayout.h"
#include "game/shop/GDEShopItemData.h"
#include "tests/game/meta/tournament/TournamentWorld.h"

using namespace Orvn;
using engine::testing_support::TempFolder;
using tournamentworld::LocalMicros;

namespace {

// The heart skates start out not purchased, so SkatesOwned turns true only through a payout.
constexpr const char* kTables = R"({"version": 1,
  "schemas": {"ShopItem": {"IsPurchased": "bool", "IsNew": "bool", "ItemImage": "text"},
              "TMPlayer": {"Name": "text", "HighScore": "float"}},
  "records": [
    {"key": "Skates_Tournament_Heart", "schema": "ShopItem", "fields": {"IsPurchased": false}},
    {"key": "A", "schema": "TMPlayer", "fields": {"Name": "Ann", "HighScore": 1}},
    {"key": "B", "schema": "TMPlayer", "fields": {"Name": "Bo", "HighScore": 1}},
    {"key": "C", "schema": "TMPlayer", "fields": {"Name": "Cy", "HighScore": 1}},
    {"key": "D", "schema": "TMPlayer", "fields": {"Name": "Di", "HighScore": 1}}]})";

// One launch of the game over a data folder: the stored end date, the player's stored best
// of the day, a stored gem account, the ledger. Gold (ranks 1-2) pays 30 gems and the heart
// skates; silver pays 5 gems; opponents score 900 in gold and 500 in silver.
struct SavedTournament : engine::AssetLookup, tournamentworld::Field {
  // The order of these members matters: the ledger below is built from the store and the tables,
  // so both must be declared before it and outlive it.
  engine::PreferenceStore store;
  engine::ItemDataTables tables;
  Currency gems;
  FloatVariable gemBalance;
  CurrencyAccount gemAccount;
  CurrencyAccountCollection accounts;
  IntVariable best;
  PlayerVariable player;
  RewardLedger ledger{store, tables, *this};

  explicit SavedTournament(const std::filesystem::path& folder) : store(folder) {
    // Made current before the variables load, because LoadStoredState is given no store of its
    // own.
    engine::PreferenceStore::SetCurrent(&store);
    tables.InitFromText(kTables, "gde_data.json", folder);
    engine::ItemDataTables::SetCurrent(&tables);
    Stored(gemBalance, "balance.gems");
    Stored(best, "tournament.best");
    // The end date is stored like the score, so a later launch knows which tournament was running
    // and whether it has been settled.
    endDate._isPref = true;
    endDate._prefKey = "tournament.end";
    endDate.LoadStoredState();
    gems.currencyName = "Gems";
    // Must match the name that FindAsset answers to, or the ledger could not get from a stored
    // reward back to this account.
    gemAccount.SetName("GemsAccount");
    gemAccount.currencyType = &gems;
    gemAccount.balance = BaseReference<float>(gemBalance);
    accounts.Add(engine::Ref<CurrencyAccount>(&gemAccount));
    player.highScore = BaseReference<int>(best);
    // Each range is one point wide, which fixes the opponents' scores and makes the player's rank
    // predictable: 950 beats the 900s, while 600 falls between 900 and 500.
    gold.randomScoreMin = 900, gold.randomScoreMax = 901;
    silver.randomScoreMin = 500, silver.randomScoreMax = 501;
    RewardData coins;
    coins.currencyType = &gems;
    coins.rewardAmount = 30;
    RewardData skates;
    skates.rewardType = RewardType::RandomShopItem;
    skates.shopItemCollection.shopItemKeys = {"Skates_Tournament_Heart"};
    gold.rewards = {coins, skates};
    // Gold already holds its own copy of the 30 gem reward, so the object can be changed and used
    // again for silver.
    coins.rewardAmount = 5;
    silver.rewards = {coins};
  }
  // Clears the global pointers before the members they point to are destroyed, so the next launch
  // in the same test can set its own.
  ~SavedTournament() override {
    engine::ItemDataTables::SetCurrent(nullptr);
    engine::PreferenceStore::SetCurrent(nullptr);
  }
  template <typename V>
  static void Stored(V& v, const char* key) {
    // The key has to be set before loading, since it selects the stored value to read.
    v._isPref = true;
    v._prefKey = key;
    v.LoadStoredState();
  }
  TournamentPayout::Result Settle() {
    return TournamentPayout::SettleFinished(tournament, player.Value(), tables, 300, &accounts, ledger, store);
  }
  bool SkatesOwned() { return GDEShopItemData("Skates_Tournament_Heart", tables).IsPurchased(); }
  // The lookup is const but must hand out an asset that can be changed, hence the cast; any other
  // name gives null.
  engine::DataAsset* FindAsset(std::string_view name) const override {
    return name == "GemsAccount" ? const_cast<CurrencyAccount*>(&gemAccount) : nullptr;
  }
  std::string KindName(const std::type_info&) const override { return "asset"; }
  std::string KindOf(const engine::DataAsset&) const override { return "asset"; }
};

// Copies a flat folder and replaces files already there. It does not descend into subfolders:
// copy_file reports an error for a directory, which is thrown here.
void Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  for (const auto& entry : std::filesystem::directory_iterator(from))
    std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
}

struct TournamentPayoutTest : testing::Test {
  TempFolder live, crashed;
  // Noon is eight hours before the 20:00 end that the tests move the clock to or past.
  void SetUp() override { engine::WallClock::StartAt(LocalMicros(2026, 3, 10, 12, 0)); }
  void TearDown() override { engine::WallClock::UseSystem(); }
};

// Played to the top, the tier's every reward kind is paid when the tournament ends, once:
// not again in the same launch, after a restart, or after a crash right after the payment.
TEST_F(TournamentPayoutTest, TheFinishedTiersRewardsArePaidExactlyOnce) {
  {
    SavedTournament game(live.Path());
    game.tournament.Initialize();
    game.best.Value(950);
    EXPECT_FALSE(game.Settle().settled) << "still running";
    // Exactly the end time, which already counts as finished.
    engine::WallClock::Set(LocalMicros(2026, 3, 10, 20, 0));
    const TournamentPayout::Result paid = game.Settle();
    EXPECT_TRUE(paid.settled);
    EXPECT_EQ(paid.rank, 1);
    EXPECT_EQ(paid.tier, &game.gold);
    // Two rewards: the gems and the skates.
    EXPECT_EQ(paid.paid, 2);
    EXPECT_EQ(game.gemBalance.Value(), 30.0f);
    EXPECT_TRUE(game.SkatesOwned()) << "the tier's skin is handed out";
    EXPECT_EQ(game.best.Value(), 0) << "the next tournament starts from nothing";
    // Taken while the game object is still alive, so the copy holds only what had reached the
    // files by the time Settle returned.
    Copy(live.Path(), crashed.Path());  // the files as a crash leaves them
    EXPECT_FALSE(game.Settle().settled);
    EXPECT_EQ(game.gemBalance.Value(), 30.0f);
  }
  for (const std::filesystem::path& folder : {live.Path(), crashed.Path()}) {
    SCOPED_TRACE(folder.string());
    SavedTournament again(folder);
    // Pays whatever the ledger still holds as owed, as a start of the game would; a reward left
    // owed after being paid would raise the balance to 60.
    again.ledger.SettleAll();
    EXPECT_FALSE(again.Settle().settled);
    EXPECT_EQ(again.gemBalance.Value(), 30.0f);
    EXPECT_TRUE(again.SkatesOwned());
    again.tournament.Initialize();
    // The clock still stands at 20:00 on the 10th, so the new tournament ends a day later.
    EXPECT_EQ(again.tournament.EndDate(), DateTime(2026, 3, 11, 20, 0));
  }
}

// A middle score pays its own tier; a day without a run is settled with nothing paid.
TEST_F(TournamentPayoutTest, PaysTheRankedTierAndNothingForADayWithoutARun) {
  SavedTournament game(live.Path());
  game.tournament.Initialize();
  game.best.Value(600);
  engine::WallClock::Set(LocalMicros(2026, 3, 10, 21, 0));
  const TournamentPayout::Result silver = game.Settle();
  // The two gold opponents at 900 are ahead of 600 and the silver ones at 500 behind it, which
  // makes rank 3.
  EXPECT_EQ(silver.rank, 3);
  EXPECT_EQ(silver.tier, &game.silver);
  EXPECT_EQ(game.gemBalance.Value(), 5.0f);
  EXPECT_FALSE(game.SkatesOwned());

  // Starts the next tournament; the best score was set back to 0 by the settlement, and no run
  // follows.
  game.tournament.Initialize();
  engine::WallClock::Set(LocalMicros(2026, 3, 11, 20, 30));
  const TournamentPayout::Result idle = game.Settle();
  // Settled though no tier was reached, so an idle day is closed as well and the balance stays at
  // 5.
  EXPECT_TRUE(idle.settled);
  EXPECT_EQ(idle.tier, nullptr);
  EXPECT_EQ(game.gemBalance.Value(), 5.0f);
}

}  // namespace
