/*
 * Checks currency accounts at three depths: one account writing through its float variable, a
 * collection choosing an account by currency, and accounts loaded from asset files. The fixture
 * wires currencies, variables and accounts in memory, with two accounts sharing the gem currency
 * so that the choice between them matters. The content tests build a registry instead, where the
 * kinds have to be registered before Load can read assets of those kinds.
 */
#include <gtest/gtest.h>

#include "game/core/SharedVariables.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/economy/EconomyKinds.h"
#include "tests/game/core/SharedStateWorld.h"

using namespace Orvn;

namespace {

// Accounts are declared after the currencies and variables they refer to, so they are destroyed
// first.
struct CurrencyAccountFixture : testing::Test {
  Currency gems, keys, boost;
  FloatVariable gemBalance, runGemBalance, keyBalance;
  CurrencyAccount gemAccount, runGemAccount, keyAccount;

  CurrencyAccountFixture() {
    gems.currencyName = "Gems";
    keys.currencyName = "Keys";
    boost.currencyName = "Boost";
    Bind(gemAccount, gems, gemBalance);
    Bind(runGemAccount, gems, runGemBalance);
    Bind(keyAccount, keys, keyBalance);
  }
  // Keeps the currency's address and ties the balance to the given variable, so both must outlive
  // the account.
  static void Bind(CurrencyAccount& account, Currency& currency, FloatVariable& balance) {
    account.currencyType = &currency;
    account.balance = BaseReference<float>(balance);
  }
};

}  // namespace

TEST_F(CurrencyAccountFixture, DepositAndWithdrawTakeAmountsWithoutSign) {
  gemAccount.SetBalance(10);
  gemAccount.Deposit(-5);
  EXPECT_FLOAT_EQ(gemAccount.Balance(), 15);
  EXPECT_TRUE(gemAccount.Withdraw(-4));
  EXPECT_FLOAT_EQ(gemAccount.Balance(), 11);
  EXPECT_FLOAT_EQ(gemBalance.Value(), 11);  // the account writes through its variable
}

TEST_F(CurrencyAccountFixture, WithdrawalTestRoundsHalvesToEvenButWithdrawTakesTheExactAmount) {
  const struct {
    float balance, amount;
    bool passes;
  } cases[] = {
      {2, 2.5f, true},    // rounds to 2
      {3, 3.5f, false},   // rounds to 4
      {4, 3.5f, true},    {0, 0.4f, true}, {0, 0.6f, false},
      {0, -2.5f, true},   // rounds to -2, and 0 >= -2
      {-1, 0, false},
  };
  for (const auto& c : cases) {
    gemAccount.SetBalance(c.balance);
    EXPECT_EQ(gemAccount.TestWithdrawal(c.amount), c.passes) << c.balance << " for " << c.amount;
  }
  // The test compares 2 with the rounded 2, yet 2.5 is taken: 2 - 2.5 = -0.5. An approved
  // withdrawal can therefore leave a balance slightly below zero.
  gemAccount.SetBalance(2);
  EXPECT_TRUE(gemAccount.Withdraw(2.5f));
  EXPECT_FLOAT_EQ(gemAccount.Balance(), -0.5f);
}

TEST_F(CurrencyAccountFixture, RefusedWithdrawalChangesNothingAndWritesNothing) {
  gemAccount.SetBalance(3);
  int writes = 0;
  // Added after SetBalance(3), so that write is not counted. The same object is needed again to
  // remove the listener.
  Callback<> counter([&] { ++writes; });
  gemAccount.AddListener(counter);
  EXPECT_FALSE(gemAccount.Withdraw(3.5f));
  EXPECT_FLOAT_EQ(gemAccount.Balance(), 3);
  EXPECT_EQ(writes, 0);
  // Shows that the listener does fire, which gives the zero count above its meaning.
  gemAccount.Deposit(1);
  EXPECT_EQ(writes, 1);
  gemAccount.RemoveListener(counter);
  gemAccount.Deposit(1);
  EXPECT_EQ(writes, 1);
}

TEST_F(CurrencyAccountFixture, CollectionPaysTheFirstAccountOfACurrencyAndSkipsUnknownOnes) {
  CurrencyAccountCollection hero;
  // Order matters: both of the first two accounts hold gems, and the one added first receives the
  // deposit.
  hero.Add(&runGemAccount);
  hero.Add(&gemAccount);
  hero.Add(&keyAccount);
  EXPECT_EQ(hero.GetFirstAccountOfCurrency(&gems), &runGemAccount);
  EXPECT_EQ(hero.GetFirstAccountOfCurrency(&boost), nullptr);
  EXPECT_EQ(hero.GetFirstAccountOfCurrency(nullptr), nullptr);

  EXPECT_TRUE(hero.DepositOnFirstValidAccount(&gems, 1));
  EXPECT_TRUE(hero.DepositOnFirstValidAccount(&keys, 2));
  EXPECT_FALSE(hero.DepositOnFirstValidAccount(&boost, 1));
  EXPECT_FLOAT_EQ(runGemAccount.Balance(), 1);
  EXPECT_FLOAT_EQ(gemAccount.Balance(), 0);
  EXPECT_FLOAT_EQ(keyAccount.Balance(), 2);
}

TEST(Currency, StackImageIsTheHighestThresholdNotAboveTheBalance) {
  Currency gems;
  // The thresholds are deliberately unsorted. For 75 both 50 and 1 qualify and 50 wins; 0 and -3
  // lie below the lowest threshold, so there is no image.
  gems.currencyStackImages = {{50, "medium"}, {1, "small"}, {200, "large"}};
  const std::pair<int, const char*> cases[] = {{0, nullptr}, {1, "small"}, {75, "medium"}, {200, "large"}, {-3, nullptr}};
  for (auto [balance, expected] : cases) {
    std::optional<std::string> image = gems.GetCurrencyStackImage(balance);
    if (expected) {
      EXPECT_EQ(image, std::string(expected)) << balance;
    } else {
      EXPECT_FALSE(image) << balance;
    }
  }
}

TEST(CurrencyContent, BalancesPersistAcrossRunsAndTheHeroCountsRunGems) {
  testing_support::SharedStateWorld world;
  std::filesystem::copy(engine::AssetRegistry::DefaultContentDir() / "currencies", world.content.Path() / "currencies");
  // Replaces the registry with a fresh one read from the same folder, standing in for a new run of
  // the game.
  auto load = [&] {
    world.registry = std::make_unique<engine::AssetRegistry>();
    RegisterSharedStateKinds(*world.registry);
    RegisterEconomyKinds(*world.registry);
    world.registry->Load(world.content.Path());
    return world.registry.get();
  };
  engine::AssetRegistry* registry = load();
  auto& hero = registry->Get<CurrencyAccountCollection>("HeroCurrencyAccounts");
  auto& rewards = registry->Get<CurrencyAccountCollection>("RewardCurrencyAccounts");
  auto& gems = registry->Get<Currency>("Gems");
  EXPECT_EQ(hero.GetFirstAccountOfCurrency(&gems)->name(), "SessionGemsAccount");
  EXPECT_EQ(rewards.GetFirstAccountOfCurrency(&gems)->name(), "GemsAccount");
  EXPECT_FALSE(hero.DepositOnFirstValidAccount(&registry->Get<Currency>("Boost"), 1));
  for (const char* name : {"Gems", "Emeralds", "Keys", "Hearts", "Boost"}) EXPECT_TRUE(registry->Find<Currency>(name)) << name;

  // Goes to GemsAccount, the first gem account of the rewards, and not to the session account the
  // hero uses.
  rewards.DepositOnFirstValidAccount(&gems, 40);
  world.store->Flush();
  // Drops the old registry before the next is built, so the 40 can only come back from the store.
  // References taken from the old registry must not be used past this point.
  world.registry.reset();
  registry = load();
  EXPECT_FLOAT_EQ(registry->Get<CurrencyAccount>("GemsAccount").Balance(), 40);
}

TEST(CurrencyContent, AnAccountWithoutACurrencyIsRefusedByName) {
  testing_support::SharedStateWorld world;
  // The balance reference is valid, which leaves the null currency as the fault to report.
  world.Write("bad.assets.json", R"({"assets": [
      {"name": "Balance", "kind": "FloatVariable"},
      {"name": "Broken", "kind": "CurrencyAccount", "currencyType": null, "balance": {"variable": "Balance"}}]})");
  world.registry = std::make_unique<engine::AssetRegistry>();
  RegisterSharedStateKinds(*world.registry);
  RegisterEconomyKinds(*world.registry);
  try {
    world.registry->Load(world.content.Path());
    FAIL() << "loaded";
  } catch (const engine::ContentError& e) {
    // The message has to name both the asset and the field.
    EXPECT_THAT(e.what(), testing::HasSubstr("Broken"));
    EXPECT_THAT(e.what(), testing::HasSubstr("currencyType"));
  }
}
