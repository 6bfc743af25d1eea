#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/core/SharedVariables.h"
#include "game/economy/CurrenciesView.h"
#include "game/economy/CurrencyAccountView.h"
#include "game/economy/CurrencyAccountViewAdder.h"
#include "game/economy/CurrencyWithdrawalTest.h"
#include "game/economy/DepositCurrency.h"
#include "game/economy/WithdrawCurrency.h"

using namespace Orvn;

namespace {

// Records flights and lands them when the test says so.
struct RecordingFlight : ICurrencyFlight {
  static constexpr int kCap = 50;
  struct Flight {
    std::string sprite;
    int icons;
    engine::Vector2 from, to;
    std::function<void()> done;
  };
  std::vector<Flight> flights;
  void SpawnMultiple(const std::string& sprite, int amount, const engine::Vector2& from, const engine::Vector2& to,
                     std::function<void()> onComplete) override {
    flights.push_back({sprite, std::min(amount, kCap), from, to, std::move(onComplete)});
  }
  void LandAll() {
    auto landing = std::move(flights);
    flights.clear();
    for (auto& f : landing) f.done();
  }
};

struct CurrencyComponents : testing::Test {
  engine::Scene scene;
  Currency gems, keys;
  FloatVariable gemBalance, keyBalance;
  CurrencyAccount gemAccount, keyAccount;
  CurrencyAccountViewCollection views;
  RecordingFlight flight;

  CurrencyComponents() {
    gems.currencyName = "Gems";
    gems.currencyIcon = "gem";
    keys.currencyName = "Keys";
    keys.currencyIcon = "key";
    gemAccount.currencyType = &gems;
    gemAccount.balance = BaseReference<float>(gemBalance);
    keyAccount.currencyType = &keys;
    keyAccount.balance = BaseReference<float>(keyBalance);
  }
  template <typename C>
  C& Add(const std::string& name, const std::function<void(C&)>& setup = {}) {
    C* made = nullptr;
    scene.Build(name, [&](engine::GameObject& o) {
      made = &o.AddComponent<C>();
      if (setup) setup(*made);
    });
    return *made;
  }
  // A registered gem display at (300, 900).
  CurrencyAccountView& GemDisplay() {
    CurrencyAccountView* view = nullptr;
    scene.Build("GemDisplay", [&](engine::GameObject& o) {
      o.transform().SetPosition({300, 900, 0});
      view = &o.AddComponent<CurrencyAccountView>();
      view->currencyAccount = &gemAccount;
      o.AddComponent<CurrencyAccountViewAdder>().runtimeCollection = &views;
    });
    return *view;
  }
};

}  // namespace

TEST_F(CurrencyComponents, WithdrawalTestNotifiesOnEnablingAndOnFlipsOnly) {
  std::vector<bool> notices;
  auto& check = Add<CurrencyWithdrawalTest>("Price", [&](CurrencyWithdrawalTest& c) {
    c.currency = &gemAccount;
    c.withdrawalAmount = BaseReference<float>(10.0f);
    c.onCheckPassed.Add([&] { notices.push_back(true); });
    c.onCheckFailed.Add([&] { notices.push_back(false); });
  });
  EXPECT_EQ(notices, (std::vector<bool>{false}));  // same as the initial state: the enabling notice only

  gemAccount.Deposit(5);  // still short: nothing
  EXPECT_EQ(notices.size(), 1u);
  gemAccount.Deposit(5);  // flips
  EXPECT_EQ(notices, (std::vector<bool>{false, true}));

  check.SetEnabled(false);
  check.SetEnabled(true);  // unchanged while away: one notice
  EXPECT_EQ(notices, (std::vector<bool>{false, true, true}));

  check.SetEnabled(false);
  gemAccount.Withdraw(10);
  check.SetEnabled(true);  // changed while away: the change, then the enabling notice
  EXPECT_EQ(notices, (std::vector<bool>{false, true, true, false, false}));

  notices.clear();
  check.SetWithdrawalAmount(0);
  EXPECT_TRUE(check.CheckPassed());
  EXPECT_EQ(notices, (std::vector<bool>{true}));
}

TEST_F(CurrencyComponents, WithdrawCurrencyReportsSuccessOrFailure) {
  std::vector<std::string> said;
  auto& withdraw = Add<WithdrawCurrency>("Buy", [&](WithdrawCurrency& w) {
    w.currency = &gemAccount;
    w.withdrawalAmount = BaseReference<float>(30.0f);
    w.withdrawalSuccess.Add([&] { said.push_back("ok"); });
    w.withdrawalFailed.Add([&] { said.push_back("short"); });
  });
  gemAccount.SetBalance(40);
  withdraw.AttemptWithdrawal();
  withdraw.AttemptWithdrawal();
  EXPECT_EQ(said, (std::vector<std::string>{"ok", "short"}));
  EXPECT_FLOAT_EQ(gemAccount.Balance(), 10);
}

TEST_F(CurrencyComponents, AnimatedDepositFliesCappedIconsAndPaysTheWholeAmountOnLanding) {
  CurrencyAccountView& display = GemDisplay();
  std::vector<std::string> order;
  auto& deposit = Add<DepositCurrency>("Payout", [&](DepositCurrency& d) {
    d.currency = &gemAccount;
    d.amount = BaseReference<float>(120.0f);
    d.useAnimation = true;
    d.accountViews = &views;
    d.flight = &flight;
    d.onDeposited.Add([&] { order.push_back("deposited"); });
  });
  deposit.transform().SetPosition({10, 20, 0});
  deposit.DepositAmount([&] { order.push_back("first"); });
  deposit.DepositAmount([&] { order.push_back("second"); });
  ASSERT_EQ(flight.flights.size(), 2u);
  EXPECT_EQ(flight.flights[0].sprite, "gem");
  EXPECT_EQ(flight.flights[0].icons, RecordingFlight::kCap);
  EXPECT_EQ(flight.flights[0].from, engine::Vector2(10, 20));
  EXPECT_EQ(flight.flights[0].to, engine::Vector2(300, 900));
  EXPECT_FLOAT_EQ(gemAccount.Balance(), 0);  // nothing before the icons land
  EXPECT_TRUE(deposit.FlightPending());

  flight.LandAll();
  EXPECT_FLOAT_EQ(gemAccount.Balance(), 240);
  // The first payment runs every callback pending by then; the second finds none left.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "deposited", "deposited"}));
  EXPECT_EQ(display.Balance(), 240);
}

TEST_F(CurrencyComponents, DepositWithoutADisplayOfItsCurrencyPaysAtOnce) {
  GemDisplay();
  auto& deposit = Add<DepositCurrency>("KeyPayout", [&](DepositCurrency& d) {
    d.currency = &keyAccount;
    d.amount = BaseReference<float>(2.0f);
    d.useAnimation = true;
    d.accountViews = &views;
    d.flight = &flight;
  });
  bool called = false;
  deposit.DepositAmount([&] { called = true; });
  EXPECT_TRUE(flight.flights.empty());
  EXPECT_FLOAT_EQ(keyAccount.Balance(), 2);
  EXPECT_TRUE(called);
}

TEST_F(CurrencyComponents, APayerDestroyedBeforeTheIconsLandPaysNothing) {
  GemDisplay();
  auto& deposit = Add<DepositCurrency>("Payout", [&](DepositCurrency& d) {
    d.currency = &gemAccount;
    d.amount = BaseReference<float>(5.0f);
    d.useAnimation = true;
    d.accountViews = &views;
    d.flight = &flight;
  });
  deposit.DepositAmount();
  scene.DestroyImmediate(deposit.gameObject());
  flight.LandAll();
  EXPECT_FLOAT_EQ(gemAccount.Balance(), 0);
}

TEST_F(CurrencyComponents, DisplaysRegisterWhileEnabled) {
  CurrencyAccountView& display = GemDisplay();
  EXPECT_EQ(views.FirstViewOf(&gems), &display);
  display.gameObject().SetActive(false);
  EXPECT_EQ(views.Count(), 0u);
  display.gameObject().SetActive(true);
  EXPECT_EQ(views.Count(), 1u);
  scene.DestroyImmediate(display.gameObject());
  EXPECT_EQ(views.Count(), 0u);
}

namespace {
engine::Prefab CellTemplate() {
  return {"CurrencyCell", [](engine::GameObject& root) {
            auto& cell = root.AddComponent<CurrencyCell>();
            engine::GameObject& icon = root.scene().CreateObject("Icon", &root.transform());
            cell.currencyIcon = &icon.AddComponent<engine::Image>();
            engine::GameObject& amount = root.scene().CreateObject("Amount", &root.transform());
            auto& formatter = amount.AddComponent<TextFormatterInt>();
            formatter.text = &amount.AddComponent<engine::Label>();
            cell.amountText = &formatter;
          }};
}
std::string AmountOf(CurrencyCell& cell) { return cell.amountText->text->text; }
}  // namespace

TEST_F(CurrencyComponents, CurrencyBarShowsEnabledAccountsAndFollowsTheirBalances) {
  CurrencyAccount hidden;
  hidden.currencyType = &keys;
  hidden.enabled = BaseReference<bool>(false);
  gemAccount.SetBalance(12.6f);
  auto& bar = Add<CurrenciesView>("Bar", [&](CurrenciesView& v) {
    v.cellPrefab = CellTemplate();
    v.accounts = {&gemAccount, &hidden, &keyAccount};
  });
  bar.Start();
  ASSERT_EQ(bar.Count(), 2u);
  EXPECT_EQ(bar[0]->currencyIcon->sprite, "gem");
  EXPECT_EQ(AmountOf(*bar[0]), "13");
  EXPECT_EQ(bar[1]->CurrencyType(), &keys);
  EXPECT_EQ(&bar[0]->IconTransform(), &bar[0]->currencyIcon->transform());

  gemAccount.Deposit(3);
  EXPECT_EQ(AmountOf(*bar[0]), "16");

  bar.SetAccounts({&hidden});
  EXPECT_EQ(bar.Count(), 0u);
  gemAccount.Deposit(1);  // cells gone: nobody listens to a destroyed cell
  EXPECT_EQ(gemBalance.ListenerCount(), 0u);
}
