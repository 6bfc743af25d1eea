/*
 * Exercises the pieces that make up the game's screens: panels that show and hide, progress cells,
 * level labels and marks, the fever bar, floating text and the drag hint. The tests wire real
 * components together on a small scene and then step the Runtime, because much of what they check
 * happens in frame updates or in animations. Activation matters as well: several views are set up
 * while their object is inactive and must come up right once it is switched on. Audio,
 * localization, time scale and preferences are global, so they are reset around the tests that use
 * them.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "engine/render/WorldText.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/screens/DragHint.h"
#include "game/flow/screens/FeverProgressBar.h"
#include "game/hero/control/SkatesController.h"
#include "tests/engine/prefs/TempFolder.h"
#include "game/flow/screens/FloatingText.h"
#include "game/core/SharedVariables.h"
#include "game/flow/screens/LevelProgressHud.h"
#include "game/flow/screens/MainMenuView.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/flow/screens/SegmentedLevelView.h"
#include "game/flow/screens/SegmentedProgressView.h"
#include "game/flow/screens/ShowPauseMenu.h"
#include "game/flow/screens/ScreenTerms.h"
#include "game/core/LocalizedText.h"

#include <algorithm>

using namespace engine;
using namespace Orvn;

namespace {

struct ScreenViews : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& canvas = scene.CreateObject("Canvas");
  UIRoot& root = canvas.AddComponent<UIRoot>();
  void SetUp() override { AudioManager::Instance().Reset(); }
  void TearDown() override {
    engine::Localization::Reset();
    AudioManager::Instance().Reset();
    Time::SetTimeScale(1.0f);
  }
  // Turns seconds into frames of 0.02 s. Adding 0.5 rounds to the nearest count, since a quotient
  // such as 19.9999 would otherwise be cut to 19 instead of 20.
  void Seconds(float s) { runtime.Run(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }
  template <typename View>
  View& PanelWith(const std::string& name) {
    GameObject& o = scene.CreateObject(name, &canvas.transform());
    o.AddComponent<UIRect>().Stretch();
    o.AddComponent<UIElement>().category = "Screens";
    View& v = o.AddComponent<View>();
    // Switched off only after the components are in place, so a test starts from a hidden panel
    // and its first Show is a real one.
    o.SetActive(false);
    return v;
  }
};

}  // namespace

TEST_F(ScreenViews, OnlyTheLatestShowCallbackRunsAfterTheHooks) {
  auto& view = PanelWith<UiElementViewInterface>("Menu");
  std::vector<std::string> order;
  view.onShowEnd.Add([&] { order.push_back("onShowEnd"); });
  view.Show([&] { order.push_back("first"); });
  // Asked for while the first show is still running: it replaces the waiting callback and does not
  // queue behind it, so "first" is never recorded.
  view.Show([&] { order.push_back("second"); });
  EXPECT_TRUE(order.empty()) << "the show animation has not finished";
  Seconds(0.4f);
  EXPECT_EQ(order, (std::vector<std::string>{"onShowEnd", "second"}));
  Seconds(0.4f);
  // A full hide after the show adds nothing to the list, so the callback is neither kept nor run
  // again.
  view.Hide();
  Seconds(0.4f);
  EXPECT_EQ(order.size(), 2u) << "the callback is one-shot";
}

TEST_F(ScreenViews, TheEventPanelPopsInAfterTheMenuShowsWhileTheEventRuns) {
  auto& menu = PanelWith<MainMenuView>("MainMenu");
  GameObject& event = scene.CreateObject("Event", &menu.transform());
  // The panel and the event flag are set before Show, which hides the panel at once and brings it
  // in later.
  menu.eventProgressPanel = &event.transform();
  menu.eventIsActive.Value(true);
  menu.Show(nullptr);
  EXPECT_FALSE(event.activeSelf()) << "hidden while the menu animates in";
  Seconds(0.3f);
  EXPECT_TRUE(event.activeSelf());
  // By now the pop has run its course, and the scale must have settled at 1 within the tolerance.
  Seconds(0.4f);
  EXPECT_NEAR(event.transform().localScale().x, 1.0f, 1e-4f);

  menu.Hide();
  Seconds(0.4f);
  // With the event over, a later Show must leave the panel hidden even after the menu has finished
  // animating, although it was visible the time before.
  menu.eventIsActive.Value(false);
  menu.Show(nullptr);
  Seconds(0.4f);
  EXPECT_FALSE(event.activeSelf());
}

TEST_F(ScreenViews, ProgressCellsFollowValueAndLength) {
  GameObject& o = scene.CreateObject("Cells", &canvas.transform());
  auto& view = o.AddComponent<SegmentedProgressView>();
  view.cellPrefab = ScreenLayouts::ProgressCell();
  // The fields are set directly, without the setters, so it is the first frame that builds the
  // five cells and fills two of them.
  view.maxValue = 5;
  view.currentValue = 2;
  runtime.Step(0.02f);
  auto completed = [&] {
    std::vector<bool> out;
    for (auto& c : view.cells) out.push_back(c->IsCompleted());
    return out;
  };
  EXPECT_EQ(completed(), (std::vector<bool>{true, true, false, false, false}));

  struct Case {
    int value;
    std::vector<bool> expected;
  };
  // Values outside the range are accepted: 9 fills all five cells and -1 fills none. The last case
  // leaves the value at 3 for the length changes below.
  for (const Case& c : {Case{9, {true, true, true, true, true}}, Case{-1, {false, false, false, false, false}},
                        Case{3, {true, true, true, false, false}}}) {
    view.SetCurrentValue(c.value);
    EXPECT_EQ(completed(), c.expected) << c.value;
  }

  std::vector<GameObject*> before;
  // Raw pointers are enough here because no frame is stepped before they are read, so the
  // destroyed cells are only marked and their objects still exist.
  for (auto& c : view.cells) before.push_back(&c->gameObject());
  // Shortening drops cells from the end and keeps the first three objects, so nothing is rebuilt.
  view.SetMaxValue(3);
  EXPECT_EQ(completed(), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(before[3]->IsDestroying() && before[4]->IsDestroying());
  EXPECT_FALSE(before[2]->IsDestroying());
  // The value of 3 outlives the change of length: growing back to 5 adds two empty cells.
  view.SetMaxValue(5);
  EXPECT_EQ(completed(), (std::vector<bool>{true, true, true, false, false}));
  // A negative length counts as zero: all cells go, and maxValue itself reads 0 and not -2.
  view.SetMaxValue(-2);
  EXPECT_TRUE(view.cells.empty());
  EXPECT_EQ(view.maxValue, 0);
}

// The HUD sets the length while its panel is still hidden; the first frame then adds no second row.
TEST_F(ScreenViews, ProgressCellsSetBeforeTheFirstFrameAreNotDoubled) {
  GameObject& o = scene.CreateObject("Cells", &canvas.transform());
  o.SetActive(false);
  auto& view = o.AddComponent<SegmentedProgressView>();
  view.cellPrefab = ScreenLayouts::ProgressCell();
  // The cells are made right here by the setter, while the object is inactive. The first frame
  // after activation must find them and not build four more, which is why the children are counted
  // as well as the list.
  view.SetMaxValue(4);
  view.SetCurrentValue(1);
  o.SetActive(true);
  runtime.Step(0.02f);
  ASSERT_EQ(view.cells.size(), 4u);
  EXPECT_TRUE(view.cells[0]->IsCompleted());
  EXPECT_FALSE(view.cells[1]->IsCompleted());
  EXPECT_EQ(o.transform().childCount(), 4u);
}

TEST_F(ScreenViews, LevelDisplaysFollowTheLevelNumberAndTheLanguage) {
  engine::LocalizationTable table;
  table.AddLanguage({"English", "en"});
  table.AddLanguage({"Spanish", "es"});
  // The number is the language's place in the order of the AddLanguage calls: 0 is English and 1
  // is Spanish.
  table.SetTerm("LEVEL", engine::TermType::Text, 0, "LEVEL {0}");
  table.SetTerm("LEVEL", engine::TermType::Text, 1, "NIVEL {0}");
  engine::Localization::SetTable(std::move(table));
  IntVariable level;
  level.Value(3);
  auto& hud = canvas.AddComponent<LevelProgressHud>();
  // The HUD is bound to the variable itself, so later writes to level reach it without another
  // call.
  hud.currentLevel = BaseReference<int>(level);
  Label& badge = scene.CreateObject("Badge").AddComponent<Label>();
  Label& now = scene.CreateObject("Now").AddComponent<Label>();
  Label& next = scene.CreateObject("Next").AddComponent<Label>();
  hud.menuLevelLabel = &badge;
  hud.currentLevelMark = &now;
  hud.nextLevelMark = &next;
  runtime.Step(0.02f);
  EXPECT_EQ(badge.text, "LEVEL 3");
  EXPECT_EQ(now.text, "3");
  EXPECT_EQ(next.text, "4");
  // The labels are read after a step, as they follow the variable on the next frame. The next mark
  // shows the level plus one: 4 + 1 = 5.
  level.Value(4);
  runtime.Step(0.02f);
  EXPECT_EQ(badge.text, "LEVEL 4");
  EXPECT_EQ(next.text, "5");
  // The level stays at 4 here, so the badge must also be rewritten when only the language changes.
  engine::Localization::SetCurrentLanguage("es");
  runtime.Step(0.02f);
  EXPECT_EQ(badge.text, "NIVEL 4");
}

// Start-up checks the table against the terms the screens declare; a label whose term is not
// declared would slip past that check and show a bare term.
TEST_F(ScreenViews, EveryLabelTermOfTheScreensIsDeclared) {
  ScreenLayouts::Build(root);
  std::vector<LocalizedText*> texts;
  // The flag takes in inactive children too; screens start hidden, and their labels would
  // otherwise be missed.
  canvas.GetComponentsInChildren<LocalizedText>(texts, true);
  // The pause notification is a prefab of its own, so it has to be instantiated for its labels to
  // be checked.
  GameObject& pause = scene.Instantiate(ScreenLayouts::PauseNotification(), &canvas.transform());
  pause.GetComponentsInChildren<LocalizedText>(texts, true);
  // A search that found hardly any labels would let the loop below pass without checking anything.
  ASSERT_GT(texts.size(), 10u);
  for (LocalizedText* t : texts)
    EXPECT_TRUE(std::find(ScreenTerms::kAll.begin(), ScreenTerms::kAll.end(), t->term) != ScreenTerms::kAll.end() ||
                std::find(ScreenTerms::kMore.begin(), ScreenTerms::kMore.end(), t->term) != ScreenTerms::kMore.end())
        << t->term << " on " << t->gameObject().name();
}

TEST_F(ScreenViews, LevelMarksShowDoneCurrentAndToCome) {
  using State = SegmentedLevelViewElement::State;
  // Has four slots for the five marks below, and a key only at index 2, so the last mark must be
  // handled without asking for a slot that does not exist.
  struct Slots : ILevelSlots {
    int32_t SlotCount() const override { return 4; }
    LevelSlot Slot(int32_t i) const override { return {.index = i, .spawnKey = i == 2}; }
  };
  GameObject& o = scene.CreateObject("Marks");
  // Kept inactive until the data, the marks and the current index are set, because activation
  // alone fills the row: no frame is stepped in this test.
  o.SetActive(false);
  auto& row = o.AddComponent<SegmentedLevelView>();
  row.data = std::make_shared<Slots>();
  std::vector<bool> keys(5, false);
  for (int i = 0; i < 5; ++i) {
    auto& e = scene.CreateObject("Mark", &o.transform()).AddComponent<SegmentedLevelViewElement>();
    // Each mark reports into its own place in keys, so a key shown on the wrong mark would be
    // seen.
    e.setKeyEnabled.Add([&keys, i](bool on) { keys[i] = on; });
    row.elements.emplace_back(&e);
  }
  row.currentSegmentIndex = 8;  // (8 - 1) wrapped into 5 marks: the third is current
  o.SetActive(true);
  std::vector<State> states;
  for (auto& e : row.elements) states.push_back(e->currentState);
  EXPECT_EQ(states, (std::vector<State>{State::Completed, State::Completed, State::Current, State::NotCompleted,
                                        State::NotCompleted}));
  EXPECT_EQ(keys, (std::vector<bool>{false, false, true, false, false})) << "the fifth mark has no slot";
}

TEST_F(ScreenViews, FeverBarFillsTheEdgesThenTheSides) {
  GameObject& o = scene.CreateObject("Fever");
  auto& widget = o.AddComponent<ProgressBar>();
  auto& topBottom = scene.CreateObject("TB").AddComponent<MultiProgressBar>();
  auto& sides = scene.CreateObject("LR").AddComponent<MultiProgressBar>();
  auto& top = scene.CreateObject("Top").AddComponent<ProgressBar>();
  auto& left = scene.CreateObject("Left").AddComponent<ProgressBar>();
  topBottom.progressBars.emplace_back(&top);
  sides.progressBars.emplace_back(&left);
  auto& fever = o.AddComponent<FeverProgressBar>();
  fever.topAndDownBar = &topBottom;
  fever.leftAndRightBar = &sides;
  // The first half of the fever fills the top and bottom and the second half the sides. At 0.25
  // the edges stand at 0.25 * 2 = 0.5 and the sides at 0; at 0.75 the edges are full and the sides
  // at (0.75 - 0.5) * 2 = 0.5.
  widget.SetValue(0.25f);
  runtime.Step(0.02f);
  EXPECT_FLOAT_EQ(top.Value(), 0.5f);
  EXPECT_FLOAT_EQ(left.Value(), 0.0f);
  widget.SetValue(0.75f);
  runtime.Step(0.02f);
  EXPECT_FLOAT_EQ(top.Value(), 1.0f);
  EXPECT_FLOAT_EQ(left.Value(), 0.5f);
  // The same value leaves bars set elsewhere alone.
  left.SetValue(0.9f);
  // The group already holds 0.5 from the last frame, so this is no change and must not reach its
  // bars.
  sides.Value(0.5f);
  EXPECT_FLOAT_EQ(left.Value(), 0.9f);
}

TEST_F(ScreenViews, AFloatingTextFollowsItsTargetAndIsDrawnInTheWorld) {
  GameObject& target = scene.CreateObject("Hero");
  GameObject& o = scene.CreateObject("Floating score");
  Label& label = o.AddComponent<Label>();
  auto& floating = o.AddComponent<FloatingText>();
  floating.Follow = &target.transform();
  // The first frame gives the object its WorldText, which the test did not add itself.
  runtime.Step(0.02f);
  auto* world = o.GetComponent<WorldText>();
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->Source(), nullptr) << "nothing to draw before it has a text";
  floating.SetText("+25");
  EXPECT_EQ(label.text, "+25");
  EXPECT_EQ(world->Source(), &label);
  // The target moves after the text is set, and one frame is enough for the text to stand exactly
  // on it, with no offset or delay.
  target.transform().SetPosition({2, 1, 30});
  runtime.Step(0.02f);
  EXPECT_EQ(o.transform().position(), Vector3(2, 1, 30));
}

TEST(DragHint, ShowsUntilTheFirstRealDragAndNeverAgain) {
  engine::testing_support::TempFolder data;
  // Held by pointer so that the test can replace the store halfway and open the same folder again,
  // as a new launch would.
  auto store = std::make_unique<PreferenceStore>(data.Path());
  PreferenceStore::SetCurrent(store.get());
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& hero = scene.CreateObject("Hero");
  auto& controller = hero.AddComponent<SkatesController>();
  GameObject& hintObject = scene.CreateObject("DragHint");
  // Inactive while the controller, visual and hand are being assigned, so the hint does not start
  // with null pointers.
  hintObject.SetActive(false);
  GameObject& visual = scene.CreateObject("Visual", &hintObject.transform());
  GameObject& hand = scene.CreateObject("Hand", &visual.transform());
  auto& hint = hintObject.AddComponent<DragHint>();
  hint.controller = &controller;
  hint.visual = &visual;
  hint.hand = &hand.AddComponent<UIRect>();
  hintObject.SetActive(true);

  // Swiping while the controls are off (the menu, a pause) teaches nothing.
  controller.SetEnabled(false);
  // Larger than the 0.2 that counts as a drag further down, so what keeps the hint up here is that
  // the controls are off, not the size of the input.
  controller.SetInputs(0.5f);
  runtime.Run(10, 1.0f / 60.0f);
  EXPECT_TRUE(visual.activeSelf());
  EXPECT_NE(hint.hand->anchoredPosition.x, 0.0f) << "the hand swings";

  controller.SetEnabled(true);
  // The threshold lies somewhere between this 0.05 and the 0.2 below; five quiet frames afterwards
  // show that the twitch has no late effect.
  controller.SetInputs(0.05f);  // a twitch, not yet a drag
  runtime.Step(1.0f / 60.0f);
  controller.SetInputs(0.0f);
  runtime.Run(5, 1.0f / 60.0f);
  EXPECT_TRUE(visual.activeSelf());
  controller.SetInputs(0.2f);
  runtime.Step(1.0f / 60.0f);
  EXPECT_FALSE(visual.activeSelf());

  // The next run (and the next launch) starts without it.
  hintObject.SetActive(false);
  // Switching the object on again must not bring the visual back once the drag has been learnt.
  hintObject.SetActive(true);
  EXPECT_FALSE(visual.activeSelf());
  // Cleared first because the assignment below destroys the old store, and the global pointer
  // would be left dangling. The new store reads the same folder, so the mark has to have been
  // saved there.
  PreferenceStore::SetCurrent(nullptr);
  store = std::make_unique<PreferenceStore>(data.Path());
  PreferenceStore::SetCurrent(store.get());
  EXPECT_TRUE(hint.IsDone());
  // The store is a local and goes away at the end of the test, so it must not stay the current
  // one.
  PreferenceStore::SetCurrent(nullptr);
}
