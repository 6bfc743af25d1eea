/*
 * Exercises the scene components that check, withdraw, deposit and display currency. An animated
 * deposit looks up a display of its currency in a shared view collection, sends icons from its own
 * position to that display, and pays the account when they land; the balance change then reaches
 * labels through listeners. The fixture tests replace the flight with a recorder that lands on
 * request, while the last two tests step a runtime with the real projectile controller. Components
 * that need their references on waking are configured inside the scene's Build callback.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "game/core/SharedVariables.h"
#include "game/economy/CurrenciesView.h"
#include "game/economy/CurrencyAccountView.h"
#include "game/economy/CurrencyAccountViewAdder.h"
#include "game/economy/CurrencyWithdrawalTest.h"
#include "game/economy/DepositCurrency.h"
#include "game/economy/WithdrawCurrency.h"
#include "game/hero/projectiles/ProjectileAnimationController.h"

using namespace Orvn;

namespace {

// Records flights and lands them when the test says so.
struct RecordingFlight : ICurrencyFlight {
  // Limits the icons only, not the money: a deposit of 120 records 50 icons and still pays 120.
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
  // Moves the list out before running the callbacks, so a callback that starts another flight
  // appends to the emptied member instead of disturbing the loop. Each recorded flight lands once.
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
  // Runs setup inside Build, straight after the component is added, so its fields and listeners
  // are in place before the object wakes. Without that, a notice sent on enabling would be missed.
  // The scene owns the component, so the returned reference ends with its object.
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
      view->balanceLabel = &o.AddComponent<engine::Label>();
      // The adder puts the view into the collection where deposits look for a target, so the
      // collection must be set before the object wakes.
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

  // 5 against a price of 10 leaves the result at failed, and a balance change alone sends no
  // notice.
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
  // A new price is checked at once, without waiting for the balance to move: the account holds 0,
  // and 0 covers a price of 0, so the result flips with a single notice.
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
  // The first attempt takes 30 from 40 and leaves 10; the second finds 10 short of 30, reports
  // failure and takes nothing.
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
  // Set after the component was built, so the start point is read when the deposit is made. The
  // flight keeps x and y and drops z.
  deposit.transform().SetPosition({10, 20, 0});
  // Two deposits overlap on the same component, each with its own flight and callback, and neither
  // replaces the other.
  deposit.DepositAmount([&] { order.push_back("first"); });
  deposit.DepositAmount([&] { order.push_back("second"); });
  ASSERT_EQ(flight.flights.size(), 2u);
  EXPECT_EQ(flight.flights[0].sprite, "gem");
  EXPECT_EQ(flight.flights[0].icons, RecordingFlight::kCap);
  EXPECT_EQ(flight.flights[0].from, engine::Vector2(10, 20));
  EXPECT_EQ(flight.flights[0].to, engine::Vector2(300, 900));
  EXPECT_FLOAT_EQ(gemAccount.Balance(), 0);  // nothing before the icons land
  EXPECT_TRUE(deposit.FlightPending());

  // Lands both flights in order, each paying its own 120, which makes 240.
  flight.LandAll();
  EXPECT_FLOAT_EQ(gemAccount.Balance(), 240);
  // The first payment runs every callback pending by then; the second finds none left.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "deposited", "deposited"}));
  EXPECT_EQ(display.balanceLabel->text, "240");
}

TEST_F(CurrencyComponents, DepositWithoutADisplayOfItsCurrencyPaysAtOnce) {
  // A gem display is registered, but the payer deals in keys, so the lookup by currency finds no
  // target even though animation is on and a flight is given.
  GemDisplay();
  auto& deposit = Add<DepositCurrency>("KeyPayout", [&](DepositCurrency& d) {
    d.currency = &keyAccount;
    d.amount = BaseReference<float>(2.0f);
    d.useAnimation = true;
    d.accountViews = &views;
    d.flight = &flight;
  });
  bool called = false;
  // The callback runs before DepositAmount returns, which is why the flag can be checked without
  // landing anything.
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
  // Destroys the payer at once while the recorder still holds its completion callback. The
  // callback must cope with the missing payer; the account belongs to the fixture and lives on, so
  // a wrong payment would show in its balance. The deposit reference is not usable after this.
  scene.DestroyImmediate(deposit.gameObject());
  flight.LandAll();
  EXPECT_FLOAT_EQ(gemAccount.Balance(), 0);
}

TEST_F(CurrencyComponents, DisplaysRegisterWhileEnabled) {
  CurrencyAccountView& display = GemDisplay();
  EXPECT_EQ(views.FirstViewOf(&gems), &display);
  // Switches the account of a view that is already registered. The lookup must follow the view's
  // current account and not the currency it had when it was added.
  display.CurrencyAccount(&keyAccount);
  EXPECT_EQ(views.FirstViewOf(&keys), &display);
  gemAccount.Deposit(7);
  keyAccount.Deposit(2);
  EXPECT_EQ(display.balanceLabel->text, "2");
  // The view has to leave the old variable when it switches; otherwise gem deposits would go on
  // reaching a display that now shows keys.
  EXPECT_EQ(gemBalance.ListenerCount(), 0u);
  // Deactivating takes the view out of the collection and activating puts it back once, without a
  // duplicate. Destroying the object removes it too, so deposits cannot aim at a dead view.
  display.gameObject().SetActive(false);
  EXPECT_EQ(views.Count(), 0u);
  display.gameObject().SetActive(true);
  EXPECT_EQ(views.Count(), 1u);
  scene.DestroyImmediate(display.gameObject());
  EXPECT_EQ(views.Count(), 0u);
}

namespace {
// Builds a cell with an icon child and an amount child. The callback wires the pointers from the
// root it is given, so every instance refers to its own children.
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
// Follows the cell to its formatter and on to the label, to read the string as displayed.
std::string AmountOf(CurrencyCell& cell) { return cell.amountText->text->text; }
}  // namespace

TEST_F(CurrencyComponents, CurrencyBarShowsEnabledAccountsAndFollowsTheirBalances) {
  CurrencyAccount hidden;
  hidden.currencyType = &keys;
  // Switched off by a constant reference. The other two accounts leave this field alone and are
  // shown, so an account counts as enabled by default.
  hidden.enabled = BaseReference<bool>(false);
  gemAccount.SetBalance(12.6f);
  auto& bar = Add<CurrenciesView>("Bar", [&](CurrenciesView& v) {
    v.cellPrefab = CellTemplate();
    v.accounts = {&gemAccount, &hidden, &keyAccount};
  });
  // Nothing steps this scene through a runtime, so the test calls Start itself to have the cells
  // made.
  bar.Start();
  ASSERT_EQ(bar.Count(), 2u);
  EXPECT_EQ(bar[0]->currencyIcon->sprite, "gem");
  // Amounts are rounded to the nearest whole number, not cut off: 12.6 shows as 13, and after the
  // deposit of 3, 15.6 shows as 16.
  EXPECT_EQ(AmountOf(*bar[0]), "13");
  // The disabled account leaves no gap: the third account in the list becomes the second cell.
  EXPECT_EQ(bar[1]->CurrencyType(), &keys);
  EXPECT_EQ(&bar[0]->IconTransform(), &bar[0]->currencyIcon->transform());

  gemAccount.Deposit(3);
  EXPECT_EQ(AmountOf(*bar[0]), "16");

  // Replacing the list drops the old cells, and the only new account is disabled, so the bar ends
  // up empty.
  bar.SetAccounts({&hidden});
  EXPECT_EQ(bar.Count(), 0u);
  gemAccount.Deposit(1);  // cells gone: nobody listens to a destroyed cell
  EXPECT_EQ(gemBalance.ListenerCount(), 0u);
}

// A runtime with a gem account and a collection for its displays, for the flight tests.
struct DepositCurrencyFlight : testing::Test {
  engine::Runtime runtime;
  // Initialised from the runtime, which must therefore stay declared above it.
  engine::Scene& scene = runtime.CreateScene("Main");
  Currency gems;
  FloatVariable balance;
  CurrencyAccount account;
  CurrencyAccountViewCollection views;
  DepositCurrencyFlight() {
    gems.currencyIcon = "gem";
    account.currencyType = &gems;
    account.balance = BaseReference<float>(balance);
  }
};

TEST_F(DepositCurrencyFlight, FliesThroughTheSceneControllerWhenNoFlightIsGiven) {

  auto& flights = scene.CreateObject("Flights").AddComponent<ProjectileAnimationController>();
  flights.projectilePrefab = {"FlyingGem", [](engine::GameObject& o) { o.AddComponent<ArchingProjectile>(); }};
  scene.Build("GemDisplay", [&](engine::GameObject& display) {  // configured before it wakes
    display.transform().SetPosition({200, 800, 0});
    display.AddComponent<CurrencyAccountView>().currencyAccount = &account;
    display.AddComponent<CurrencyAccountViewAdder>().runtimeCollection = &views;
  });
  // The flight field is left unset, so the deposit has to find the controller in its own scene.
  auto& deposit = scene.CreateObject("Payout").AddComponent<DepositCurrency>();
  deposit.currency = &account;
  deposit.amount = BaseReference<float>(120.0f);
  deposit.useAnimation = true;
  deposit.accountViews = &views;

  auto* display = scene.Find("GemDisplay")->GetComponent<CurrencyAccountView>();
  display->balanceLabel = &display->gameObject().AddComponent<engine::Label>();
  // The label was attached after the display woke, so Show is called to fill it. The loop below
  // parses its text with std::stoi, which throws when there is no number to read.
  display->Show();
  deposit.DepositAmount();
  int most = 0, shown = 0, steps = 0;
  // At most 120 frames, two seconds of game time, so a flight that never ends fails the check
  // below instead of hanging the test.
  for (int frame = 0; frame < 120 && deposit.FlightPending(); ++frame) {
    runtime.Step(1.0f / 60.0f);
    most = std::max(most, flights.ActiveInstanceCount());
    // Paid whole at the first landing; the display counts the icons in and never shows
    // more than was paid.
    const float balance = account.Balance();
    EXPECT_TRUE(balance == 0 || balance == 120) << frame;
    const int now = std::stoi(display->balanceLabel->text);
    EXPECT_LE(now, balance) << frame;
    EXPECT_GE(now, shown) << frame;
    // Counts how often the label rises. More than ten rises prove that it climbs with the
    // landings, although the account itself jumps from 0 to 120 in one payment.
    if (now > shown) ++steps;
    shown = now;
  }
  EXPECT_FALSE(deposit.FlightPending());
  // The peak equals the cap, so the 120 gems were limited to MaxAmount icons and that many were in
  // the air together.
  EXPECT_EQ(most, flights.MaxAmount);
  EXPECT_GT(steps, 10);
  EXPECT_FLOAT_EQ(account.Balance(), 120);
  EXPECT_EQ(display->balanceLabel->text, "120");
}

// On the UI the flight runs from the payer's element to the counter's element, canvas point to
// canvas point, with sprites under the controller so the UI draws them.
TEST_F(DepositCurrencyFlight, OnTheUiGemsFlyBetweenTheElementsCentres) {

  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::UIRect>();
  canvas.AddComponent<engine::UIRoot>();  // 1080 x 1920 canvas units
  engine::GameObject& from = scene.CreateObject("RunGems", &canvas.transform());
  // Anchored to the middle with no offset, which puts the centre at (540, 960) on the 1080 x 1920
  // canvas.
  from.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0, 0}, {200, 100});
  scene.Build("Counter", [&](engine::GameObject& counter) {
    counter.transform().SetParent(&canvas.transform());
    // Anchored to the far corner and moved back by (100, 50), which puts the centre at (980,
    // 1870).
    counter.AddComponent<engine::UIRect>().Place({1, 1}, {-100, -50}, {200, 100});
    counter.AddComponent<CurrencyAccountView>().currencyAccount = &account;
    counter.AddComponent<CurrencyAccountViewAdder>().runtimeCollection = &views;
  });
  engine::GameObject& layer = scene.CreateObject("Flights", &canvas.transform());
  // Stretched over the whole canvas, so positions of sprites under this layer can be compared
  // directly with canvas points.
  layer.AddComponent<engine::UIRect>().Stretch();
  auto& flights = layer.AddComponent<ProjectileAnimationController>();
  flights.projectilePrefab = {"FlyingGem", [](engine::GameObject& o) {
                                o.AddComponent<engine::UIRect>();
                                o.AddComponent<ArchingProjectile>();
                              }};
  auto& deposit = from.AddComponent<DepositCurrency>();
  deposit.currency = &account;
  deposit.amount = BaseReference<float>(3.0f);
  deposit.useAnimation = true;
  deposit.accountViews = &views;

  deposit.DepositAmount();
  runtime.Step(1.0f / 60.0f);
  ASSERT_GT(flights.ActiveInstanceCount(), 0);
  // Kept and read again after the flight, so the test relies on a landed instance staying
  // allocated with its last position.
  auto* sprite = flights.gemInstances.front()->gameObject().GetComponent<engine::UIRect>();
  EXPECT_EQ(&sprite->transform().parent()->gameObject(), &layer);
  // The sprite may already have moved during the one frame stepped, hence the wide tolerance of 60
  // units; the landing point is held to 1.
  EXPECT_NEAR(glm::distance(sprite->anchoredPosition, engine::Vector2(540, 960)), 0.0f, 60.0f) << "leaves the payer";
  for (int frame = 0; frame < 120 && deposit.FlightPending(); ++frame) runtime.Step(1.0f / 60.0f);
  EXPECT_FALSE(deposit.FlightPending());
  EXPECT_FLOAT_EQ(account.Balance(), 3);
  EXPECT_NEAR(glm::distance(sprite->anchoredPosition, engine::Vector2(980, 1870)), 0.0f, 1.0f) << "lands on the counter";
}
