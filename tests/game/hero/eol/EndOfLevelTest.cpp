/*
 * Tests what happens when a run ends: landing cells get numbers and colours and light up, the
 * multiplier scales the run's gems, level marks show progress, and the level-complete panel plays
 * its steps. The EndOfLevel fixture owns a runtime and a scene that the tests step by hand, so
 * timed parts move on when a test steps frames. LevelCompletePanel adds a canvas, a wired panel
 * and a task registry, and runs a task by loading a one-state flow graph from JSON. AudioManager
 * is one shared instance, reset before and after a test so that sound counts from one test do not
 * reach the next.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/flow/FlowGraphLoader.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/flow/StateMachine.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/screens/ScreenTasks.h"
#include "game/hero/eol/EndOfLevelSegmentedLevelView.h"
#include "game/hero/eol/EolmMultiplier.h"
#include "game/hero/eol/LandingCell.h"
#include "game/hero/eol/LandingGradient.h"
#include "game/hero/eol/LevelCompletedView.h"
#include "game/economy/ICurrencyFlight.h"
#include "engine/render/WorldText.h"
#include "game/scenes/GameSegmentTemplates.h"

using namespace engine;
using namespace Orvn;

namespace {

// The runtime must stay declared above the scene, because the scene reference is initialised by a
// call on it.
struct EndOfLevel : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  void SetUp() override { AudioManager::Instance().Reset(); }
  void TearDown() override { AudioManager::Instance().Reset(); }
  // Turns seconds into whole frames of 0.02 s. Adding 0.5 before the cast rounds to the nearest
  // frame: 0.3 s gives 15 frames even if the float division lands just below 15.
  void Seconds(float s) { runtime.Run(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }

  // Builds one cell under the area, with its image on the cell and its label on a child object, so
  // scaling the label leaves the cell's own scale alone. The order of calls sets the order of
  // siblings, which the numbering in the gradient test depends on.
  LandingCell& Cell(GameObject& area, int i) {
    GameObject& o = scene.CreateObject("Cell" + std::to_string(i), &area.transform());
    LandingCell& cell = o.AddComponent<LandingCell>();
    GameObject& text = scene.CreateObject("Text", &o.transform());
    cell.textComponent = &text.AddComponent<Label>();
    cell.imageComponent = &o.AddComponent<Image>();
    return cell;
  }
};

}  // namespace

TEST_F(EndOfLevel, TheGradientNumbersCellsFromTheLastUpward) {
  GameObject& area = scene.CreateObject("EOLM");
  std::vector<LandingCell*> cells;
  // Eleven cells span ten steps of 0.1 between 1 and 2. Cell i is expected to get 1 + (10 - i) /
  // 10, so cell 7 reads 1.3 and cell 5 reads 1.5.
  for (int i = 0; i < 11; ++i) cells.push_back(&Cell(area, i));
  auto& g = area.AddComponent<LandingGradient>();
  g.gradient = Gradient::TwoColors({1, 0, 0, 1}, {0, 0, 1, 1});
  g.ApplyGradient();

  // The last cell carries the lowest multiplier and the start colour of the gradient; the first
  // cell carries the highest and the end colour. Whole numbers are written without decimals, as in
  // "x 1".
  EXPECT_FLOAT_EQ(cells[10]->Multiplier, 1.0f);
  EXPECT_EQ(cells[10]->textComponent->text, "x 1");
  EXPECT_EQ(cells[10]->imageComponent->color, Color(1, 0, 0, 1));
  EXPECT_NEAR(cells[0]->Multiplier, 2.0f, 1e-6f);
  EXPECT_EQ(cells[0]->textComponent->text, "x 2");
  EXPECT_EQ(cells[0]->imageComponent->color, Color(0, 0, 1, 1));
  EXPECT_EQ(cells[7]->textComponent->text, "x 1.3");
  EXPECT_EQ(cells[5]->textComponent->text, "x 1.5");
}

TEST_F(EndOfLevel, ACellLightsUpOnlyOnce) {
  GameObject& area = scene.CreateObject("EOLM");
  LandingCell& cell = Cell(area, 0);
  cell.Initialize({0.4f, 0.2f, 0.8f, 0.5f}, 1.2f);
  cell.Activate();
  cell.Activate();
  EXPECT_TRUE(cell.activated);
  // The sound is counted over both Activate calls, so a count of one shows that the second call
  // did nothing.
  EXPECT_EQ(AudioManager::Instance().PlayCount(LandingCell::kActivateSound), 1);
  // Lighting multiplies each colour channel by 1.25 and makes alpha opaque: 0.4 becomes 0.5, 0.2
  // becomes 0.25 and 0.8 becomes 1.0. Lighting twice would give a red of 0.625, so the colour also
  // proves that it happened once.
  Color c = cell.imageComponent->color;
  EXPECT_NEAR(c.r, 0.5f, 1e-6f);
  EXPECT_NEAR(c.g, 0.25f, 1e-6f);
  EXPECT_NEAR(c.b, 1.0f, 1e-6f);
  EXPECT_EQ(c.a, 1.0f);
  Seconds(0.3f);  // the label's punch settles back
  EXPECT_NEAR(cell.textComponent->transform().localScale().x, 1.0f, 1e-4f);
}

// Covers a cell dressed by the segment templates, which has a mesh surface and world text in place
// of the UI image used above. The same lighting rule has to hold for the material's colour.
TEST_F(EndOfLevel, ABuiltCellWritesItsMultiplierInTheWorldAndLightsItsSurface) {
  GameObject& o = scene.CreateObject("Cell x1.5");
  auto& surface = o.AddComponent<MeshRenderer>(PrimitiveShape::Quad, &MaterialLibrary::Instance().Get("World/LandingCell"));
  GameSegmentTemplates::DressLandingCell(o, 1.5f, {0.4f, 0.6f, 0.2f, 0.9f});
  runtime.Step(0.02f);
  LandingCell& cell = *o.GetComponent<LandingCell>();
  ASSERT_TRUE(cell.textComponent);
  EXPECT_EQ(cell.textComponent->text, "x 1.5");
  auto* text = cell.textComponent->gameObject().GetComponent<WorldText>();
  ASSERT_NE(text, nullptr);
  // The world text reads from the label and keeps no wording of its own, so a change to the label
  // is enough to change both.
  EXPECT_EQ(text->Source(), cell.textComponent.Get());
  EXPECT_EQ(surface.material()->color(), Color(0.4f, 0.6f, 0.2f, 0.9f));
  // Lighting writes to the material's colour. If the cell still used the library's shared
  // material, lighting one cell would recolour the others that use it.
  EXPECT_NE(surface.material(), &MaterialLibrary::Instance().Get("World/LandingCell")) << "every cell has its own colour";

  cell.Activate();
  cell.Activate();
  // The same factor of 1.25 applies here: 0.4 becomes 0.5 and 0.6 becomes 0.75, although Activate
  // ran twice.
  const Color lit = surface.material()->color();
  EXPECT_NEAR(lit.r, 0.5f, 1e-6f);
  EXPECT_NEAR(lit.g, 0.75f, 1e-6f);
  EXPECT_EQ(lit.a, 1.0f);
}

TEST_F(EndOfLevel, MultipliedGemsRoundHalvesToEven) {
  struct Case {
    float gems, multiplier, expected;
  };
  // 13 x 1.5 is 19.5 and goes up to 20, while 11 x 1.5 is 16.5 and goes down to 16: a half goes to
  // the even neighbour. 7 x 1.1 is 7.7 and rounds up to 8 in the usual way, and 10 x 2 needs no
  // rounding.
  for (Case c : {Case{13, 1.5f, 20}, Case{11, 1.5f, 16}, Case{10, 2.0f, 20}, Case{7, 1.1f, 8}}) {
    GameObject& o = scene.CreateObject("Multiplier");
    auto& m = o.AddComponent<EolmMultiplier>();
    CurrencyAccount gems;
    gems.Balance(c.gems);
    m.sessionGems = &gems;
    m.currentMultiplier.Value(c.multiplier);
    m.PlayMultiplyAnimation();
    // The multiplier is zeroed within the call while the balance has not moved yet. Code that
    // needs the multiplier's value has to read it before the animation is started.
    EXPECT_EQ(m.currentMultiplier.Value(), 0.0f) << "the multiplier is spent at once";
    EXPECT_EQ(gems.Balance(), c.gems);
    Seconds(0.5f);
    EXPECT_GT(gems.Balance(), c.gems) << "counts up over the second";
    // Together with the half second above this makes 1.1 s, just past the one-second count, so the
    // balance must now be the exact rounded total.
    Seconds(0.6f);
    EXPECT_EQ(gems.Balance(), c.expected) << c.gems << " x " << c.multiplier;
    scene.Destroy(o);
  }
}

TEST_F(EndOfLevel, TheMultiplierDisplayShowsOnlyAboveOne) {
  GameObject& o = scene.CreateObject("Multiplier");
  // The object is switched off before the component is added, so its enable step runs after the
  // label, background and value are in place. The display is filled in on activation, which is why
  // the second half of the test switches it off and on again.
  o.SetActive(false);
  auto& m = o.AddComponent<EolmMultiplier>();
  GameObject& root = scene.CreateObject("Content", &o.transform());
  m.contentRoot = &root.transform();
  m.multiplierLabel = &root.AddComponent<Label>();
  m.background = &root.AddComponent<Image>();
  m.multiplierGradient = Gradient::TwoColors({0, 1, 0, 1}, {1, 0, 1, 1});
  m.currentMultiplier.Value(1.0f);
  o.SetActive(true);
  // Exactly 1 does not count as a multiplier worth showing; the value has to be above it.
  EXPECT_FALSE(m.TestShow());
  EXPECT_EQ(m.multiplierLabel->text, "");

  o.SetActive(false);
  m.currentMultiplier.Value(1.5f);
  o.SetActive(true);
  EXPECT_EQ(m.multiplierLabel->text, "x 1.5");
  // A multiplier of 1.5 samples the gradient halfway, so red, which runs from 0 to 1, comes out as
  // 0.5.
  EXPECT_NEAR(m.background->color.r, 0.5f, 1e-5f);
  // Show switches the content root, not the object that carries the component, so the component
  // stays active and can show the content again.
  m.Show(false);
  EXPECT_FALSE(root.activeSelf());
  m.Show(true);
  EXPECT_TRUE(root.activeSelf());
}

// The panel appears after a level is done, so the mark that plays its completion is the one before
// the current index, wrapped in rows of five: (index + 4) % 5. Index 7 gives mark 1, index 1 gives
// mark 0, and both 5 and 0 give mark 4, the end of a full row.
TEST_F(EndOfLevel, LevelMarksOnTheCompletePanel) {
  using State = SegmentedLevelViewElement::State;
  struct Case {
    int index;
    std::vector<State> states;  // Current stands for "plays its completion"
  };
  const State C = State::Completed, P = State::Current, N = State::NotCompleted;
  for (const Case& c : {Case{7, {C, P, N, N, N}}, Case{1, {P, N, N, N, N}}, Case{5, {C, C, C, C, P}},
                        Case{0, {C, C, C, C, P}}}) {
    GameObject& o = scene.CreateObject("Row");
    auto& row = o.AddComponent<EndOfLevelSegmentedLevelView>();
    std::vector<State> seen(5, State::NotCompleted);
    for (int i = 0; i < 5; ++i) {
      auto& e = scene.CreateObject("Mark", &o.transform()).AddComponent<SegmentedLevelViewElement>();
      // Two callbacks differ by one letter: onCompleted is for a mark that was done earlier,
      // onComplete for the mark that plays its completion now. The test records the second as
      // Current.
      e.onCompleted.Add([&seen, i] { seen[i] = State::Completed; });
      e.onNotCompleted.Add([&seen, i] { seen[i] = State::NotCompleted; });
      e.onComplete.Add([&seen, i] { seen[i] = State::Current; });
      e.onCurrent.Add([] { ADD_FAILURE() << "the complete panel plays the completion instead"; });
      row.elements.emplace_back(&e);
    }
    row.CurrentSegmentIndex(c.index);
    EXPECT_EQ(seen, c.states) << "index " << c.index;
    scene.Destroy(o);
  }
}

TEST_F(EndOfLevel, AMarkStateOutsideTheThreeIsRejected) {
  auto& e = scene.CreateObject("Mark").AddComponent<SegmentedLevelViewElement>();
  bool key = false;
  e.setKeyEnabled.Add([&](bool on) { key = on; });
  e.SetData({.index = 2, .spawnKey = true});
  EXPECT_TRUE(key);
  // A value cast from outside the enum must throw before it is stored, so currentState still holds
  // a valid state afterwards.
  EXPECT_THROW(e.SetState(static_cast<SegmentedLevelViewElement::State>(3)), std::out_of_range);
  EXPECT_EQ(e.currentState, SegmentedLevelViewElement::State::NotCompleted);
}

namespace {

// Icons that land after a short flight.
struct FakeFlight : ICurrencyFlight {
  int icons = 0;
  Vector2 to{0.0f};
  void SpawnMultiple(const std::string&, int amount, const Vector2&, const Vector2& target,
                     std::function<void()> onComplete) override {
    // Amounts add up over calls, so a total of zero proves that no flight was started.
    icons += amount;
    to = target;
    // Completion arrives 0.3 s later on the tween clock, so the task under test has to stay
    // running until frames have passed.
    Tweens::DelayedCall(0.3f, std::move(onComplete));
  }
};
// A currency counter whose own transform is the place icons fly to; the currency it reports is
// what the task matches against.
struct FakeCounter : Component, ICurrencyView {
  Currency* currency = nullptr;
  Transform& IconTransform() const override { return transform(); }
  Currency* CurrencyType() const override { return currency; }
};

// The members are initialised in the order they are declared, and each object has to come before
// the components and children built on it. The fixture is also the asset resolver of the graphs it
// loads, so names in the task JSON lead to its own gem and views.
struct LevelCompletePanel : EndOfLevel, flow::IAssetResolver {
  GameObject& canvas = scene.CreateObject("Canvas");
  UIRoot& root = canvas.AddComponent<UIRoot>();
  GameObject& panel = scene.CreateObject("LevelComplete", &canvas.transform());
  UIElement& element = panel.AddComponent<UIElement>();
  LevelCompletedView& view = panel.AddComponent<LevelCompletedView>();
  EolmMultiplier& multiplier = panel.AddComponent<EolmMultiplier>();
  GameObject& gemRush = scene.CreateObject("GemRush", &panel.transform());
  GameObject& obstacles = scene.CreateObject("Obstacles", &panel.transform());
  // Both offers have the same name and differ only in their parent, so the view has to look below
  // the variant it picked.
  GameObject& gemRushOffer = scene.CreateObject(LevelCompletedView::kOfferViewName, &gemRush.transform());
  GameObject& obstacleOffer = scene.CreateObject(LevelCompletedView::kOfferViewName, &obstacles.transform());
  GameObject& continueButton = scene.CreateObject("Continue", &panel.transform());
  GameObject& display = scene.CreateObject("MultiplierDisplay", &panel.transform());
  flow::TaskRegistry registry;

  LevelCompletePanel() {
    RegisterScreenTasks(registry);
    element.category = "Screens";
    // The panel goes inactive before the multiplier is wired, so its next activation finds the
    // content root and the gems in place.
    panel.SetActive(false);
    view.gemRushLevelCompleteView = &gemRush.transform();
    view.obstacleLevelCompleteView = &obstacles.transform();
    view.ContinueButton = &continueButton.transform();
    multiplier.contentRoot = &display.transform();
    multiplier.sessionGems = &runGems;
  }
  CurrencyAccount runGems;
  Currency gem;
  CurrencyAccountViewCollection views;
  // The result is an untyped pointer, so name and kind must both match before an address is given
  // out: a wrong kind would be read as another type. Unknown names give null.
  void* FindAsset(std::string_view name, std::string_view kind) override {
    if (name == "Gem" && kind == "Currency") return &gem;
    if (name == "Views" && kind == "CurrencyAccountViewCollection") return &views;
    return nullptr;
  }
  // Wraps the task's JSON in a graph with one state, gives it to a new owner on the agent and
  // steps one frame. The task has therefore started, and may have ended, when it is returned. The
  // reference points into the graph held by the agent's component, so the agent must outlive its
  // use.
  flow::ActionTask& Run(GameObject& agent, const std::string& task) {
    auto g = flow::FlowGraphLoader(registry, this)
                 .LoadText(R"({"type": "fsm", "states": [{"name": "S", "enter": [)" + task + "]}]}", "panel.json");
    auto& owner = agent.AddComponent<flow::FlowGraphOwner>(std::move(g));
    runtime.Step(0.02f);
    // The cast is unchecked and relies on the graph text above having the type "fsm".
    return *static_cast<flow::StateMachine*>(owner.graph())->states()[0]->enter[0];
  }
};

}  // namespace

TEST_F(LevelCompletePanel, ReinitializePicksTheVariantOfTheLevelType) {
  view.Reinitialize(LevelCompletedView::kObstacles, nullptr);
  EXPECT_FALSE(gemRush.activeSelf());
  EXPECT_TRUE(obstacles.activeSelf());
  EXPECT_EQ(view.MultiplyCurrencyOfferView.Get(), &obstacleOffer.transform());
  // Picking a variant also hides its offer and the continue button; the show task brings them back
  // once the gems are settled.
  EXPECT_FALSE(obstacleOffer.activeSelf());
  EXPECT_FALSE(continueButton.activeSelf());

  view.Reinitialize(LevelCompletedView::kGemRush, nullptr);
  EXPECT_TRUE(gemRush.activeSelf());
  EXPECT_FALSE(obstacles.activeSelf());
  EXPECT_EQ(view.MultiplyCurrencyOfferView.Get(), &gemRushOffer.transform());

  view.Reinitialize(2, nullptr);  // a race: no variant, the offer view stays
  EXPECT_FALSE(gemRush.activeSelf());
  EXPECT_FALSE(obstacles.activeSelf());
  EXPECT_EQ(view.MultiplyCurrencyOfferView.Get(), &gemRushOffer.transform());
}

TEST_F(LevelCompletePanel, WithoutAMultiplierThePanelRevealsItsButtonsAtOnce) {
  multiplier.currentMultiplier.Value(1.0f);
  runGems.Balance(12.0f);
  // Level type 1 is the obstacle variant, as the obstacle offer checked below shows. The task ends
  // within its first frame, since a multiplier of 1 leaves nothing to show or count.
  flow::ActionTask& task = Run(scene.CreateObject("Flow"), R"({"task": "ShowLevelCompletePanel", "params": {"levelType": 1}})");
  EXPECT_EQ(task.Status(), flow::TaskStatus::Success);
  EXPECT_TRUE(element.IsVisible());
  EXPECT_TRUE(continueButton.activeSelf());
  EXPECT_TRUE(obstacleOffer.activeSelf());
  EXPECT_FALSE(display.activeSelf());
  Seconds(2.0f);
  EXPECT_EQ(runGems.Balance(), 12.0f);
}

// Follows the sequence by the clock: about 0.62 s in the display is still hidden, at 0.92 s it is
// visible, at 1.22 s the multiplier is spent, at 2.12 s the count is still running and at 2.52 s
// everything is done. Waits end on whole frames, and 0.25 s is 12.5 frames, so the checks keep
// some distance from the nominal times. The gems go from 13 to 19.5, rounded to 20.
TEST_F(LevelCompletePanel, AMultiplierIsShownThenCountedBeforeTheButtons) {
  multiplier.currentMultiplier.Value(1.5f);
  runGems.Balance(13.0f);
  flow::ActionTask& task = Run(scene.CreateObject("Flow"), R"({"task": "ShowLevelCompletePanel", "params": {"levelType": 0}})");
  EXPECT_TRUE(task.IsRunning());
  Seconds(0.6f);
  EXPECT_FALSE(display.activeSelf()) << "waits for the show (0.25 s), then 0.5 s";
  Seconds(0.3f);
  EXPECT_TRUE(display.activeSelf());
  EXPECT_FALSE(continueButton.activeSelf());
  EXPECT_EQ(runGems.Balance(), 13.0f);
  Seconds(0.3f);  // 0.25 s later the count starts
  EXPECT_EQ(multiplier.currentMultiplier.Value(), 0.0f);
  EXPECT_TRUE(task.IsRunning());
  Seconds(0.9f);
  EXPECT_TRUE(task.IsRunning()) << "the count takes 1.1 s";
  Seconds(0.4f);
  EXPECT_EQ(task.Status(), flow::TaskStatus::Success);
  EXPECT_EQ(runGems.Balance(), 20.0f);
  EXPECT_TRUE(continueButton.activeSelf());
  EXPECT_TRUE(gemRushOffer.activeSelf());
}

TEST_F(LevelCompletePanel, ClaimingPaysThroughTheVisiblePanel) {
  GameObject& flow = scene.CreateObject("Flow");
  // The panel has not been shown yet, so the task must succeed at once; waiting for it would hold
  // up the flow.
  flow::ActionTask& idle = Run(flow, R"({"task": "PlayLevelCompleteClaimGemsAnimation"})");
  EXPECT_EQ(idle.Status(), flow::TaskStatus::Success) << "no panel on screen: nothing to wait for";

  CurrencyAccount account;
  auto& deposit = panel.AddComponent<DepositCurrency>();
  deposit.currency = &account;
  deposit.amount.Value(20.0f);
  view.depositCurrency = &deposit;
  // An immediate show skips the animation, so the panel counts as visible when the claim runs. The
  // task's JSON names no panel; it has to find the one on screen.
  root.ShowElement("LevelComplete", "Screens", {.immediate = true});
  GameObject& flow2 = scene.CreateObject("Flow2");
  flow::ActionTask& claim = Run(flow2, R"({"task": "PlayLevelCompleteClaimGemsAnimation"})");
  EXPECT_EQ(claim.Status(), flow::TaskStatus::Success);
  EXPECT_EQ(account.Balance(), 20.0f);
}

TEST_F(LevelCompletePanel, GemIconsFlyToTheCounterOfTheirCurrency) {
  FakeFlight flight;
  // The current flight is a global pointer to a local object, so the test clears it again at the
  // end.
  ICurrencyFlight::SetCurrent(&flight);
  const std::string task =
      R"({"task": "SpawnGemsAnimation", "params": {"runtimeCurrencyViews": {"asset": "Views"},
          "currency": {"asset": "Gem"}, "amount": 5, "From": [10, 20, 0]}})";
  // The collection of views is still empty here. The same JSON runs again below, with only the
  // registered counters changed.
  flow::ActionTask& none = Run(scene.CreateObject("Flow"), task);
  EXPECT_EQ(none.Status(), flow::TaskStatus::Success) << "no counter of gems: ends at once";
  EXPECT_EQ(flight.icons, 0);

  Currency emerald;
  auto& other = scene.CreateObject("EmeraldCounter").AddComponent<FakeCounter>();
  other.currency = &emerald;
  auto& counter = scene.CreateObject("GemCounter").AddComponent<FakeCounter>();
  counter.currency = &gem;
  counter.transform().SetPosition({900, 1800, 0});
  // The counter of the other currency is added first, so taking the first view without comparing
  // currencies would send the icons to the wrong place.
  views.Add(&other);
  views.Add(&counter);
  flow::ActionTask& fly = Run(scene.CreateObject("Flow2"), task);
  EXPECT_TRUE(fly.IsRunning());
  EXPECT_EQ(flight.icons, 5);
  EXPECT_EQ(flight.to, Vector2(900, 1800));
  // 0.4 s is longer than the fake's 0.3 s flight, so its completion has been called and the task
  // can end.
  Seconds(0.4f);
  EXPECT_EQ(fly.Status(), flow::TaskStatus::Success);
  ICurrencyFlight::SetCurrent(nullptr);
}
