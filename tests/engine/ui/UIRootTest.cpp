/*
 * Exercises a UIRoot as the hub of a canvas: it finds panels by name and category, shows and hides
 * them with a history, queues notifications, and routes named presses and clicks to the widgets
 * below it. The tests build small object trees, call the root or a panel, run frames for whatever
 * is animated or timed, and compare states and the order of the events heard. Screen size is
 * static and shared, so the fixture resets it before and after each test. The last test compares
 * the root's panel list with a fresh walk of the tree after each kind of change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"

using namespace engine;

namespace {

struct UIRootTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& canvas = scene.CreateObject("Canvas");
  UIRoot& root = canvas.AddComponent<UIRoot>();

  void SetUp() override { Screen::Reset(); }
  void TearDown() override { Screen::Reset(); }

  // Builds a full-canvas panel directly under the canvas. The object is switched off last, after
  // its components are in place, which gives tests a panel that starts out hidden.
  UIElement& Panel(const std::string& name, const std::string& category, bool active = true) {
    GameObject& go = scene.CreateObject(name, &canvas.transform());
    go.AddComponent<UIRect>().Stretch();
    UIElement& e = go.AddComponent<UIElement>();
    e.category = category;
    go.SetActive(active);
    return e;
  }
  // The anchor is the parent's lower left corner and pos is the button's centre: {540, 300} with
  // size {400, 150} covers x 340 to 740 and y 225 to 375.
  Button& AddButton(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size) {
    GameObject& go = scene.CreateObject(name, &parent.transform());
    go.AddComponent<UIRect>().Place({0, 0}, pos, size);
    go.AddComponent<Image>();
    return go.AddComponent<Button>();
  }
  void Frames(int n, float dt = 0.05f) { runtime.Run(n, dt); }
};

}  // namespace

TEST_F(UIRootTest, PressingAButtonByNameRunsItsCallback) {
  UIElement& menu = Panel("MainMenu", "Game");
  int clicks = 0;
  Button& play = AddButton(menu.gameObject(), "PlayButton", {540, 300}, {400, 150});
  play.onClick.Add([&] { ++clicks; });

  // A bare name and a path through the parent both reach the same button.
  EXPECT_TRUE(root.Press("PlayButton"));
  EXPECT_TRUE(root.Press("MainMenu/PlayButton"));
  EXPECT_EQ(clicks, 2);

  LogCapture log;
  play.interactable = false;
  EXPECT_FALSE(root.Press("PlayButton"));
  EXPECT_FALSE(root.Press("NoSuchButton"));
  menu.Hide(true);  // a hidden panel's buttons cannot be pressed
  // Interactable again, so the hidden panel is all that is left to refuse the press.
  play.interactable = true;
  EXPECT_FALSE(root.Press("PlayButton"));
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not interactable"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchButton"));
}

TEST_F(UIRootTest, PanelsShowAnimatedAndHideOthersOfTheirCategoryOnly) {
  UIElement& shop = Panel("Shop", "Game", false);
  UIElement& wheel = Panel("WheelOfFortune", "Game");
  UIElement& console = Panel("UAConsole", "Other");
  std::vector<std::string> events;
  shop.onShowStart.Add([&] { events.push_back("showStart"); });
  shop.onShowEnd.Add([&] { events.push_back("showEnd"); });
  wheel.onHideEnd.Add([&] { events.push_back("wheelHidden"); });

  ASSERT_TRUE(root.ShowElement("Shop", "Game", {.hideOthersInCategory = true}));
  // ShowElement returns while the animation is still under way: the object is already active and
  // the start event raised, but the end event has to wait for frames.
  EXPECT_EQ(shop.state(), UIElementState::Showing);
  EXPECT_TRUE(shop.gameObject().activeSelf());
  EXPECT_EQ(events, std::vector<std::string>{"showStart"});

  Frames(10);  // 0.5 s, past both 0.25 s animations
  EXPECT_EQ(shop.state(), UIElementState::Visible);
  EXPECT_EQ(wheel.state(), UIElementState::Hidden);
  EXPECT_FALSE(wheel.gameObject().activeSelf());
  EXPECT_TRUE(console.IsVisible());
  // The show and the hide run side by side and may end in either order, so the order is left open.
  EXPECT_THAT(events, testing::UnorderedElementsAre("showStart", "wheelHidden", "showEnd"));

  LogCapture log;
  // The name exists, but in another category; both must match.
  EXPECT_FALSE(root.ShowElement("Shop", "Other"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Shop\" in category \"Other\""));
}

TEST_F(UIRootTest, PanelAnimationsRunWhileTheGameIsPaused) {
  UIElement& pause = Panel("Pause", "Game", false);
  // Game time stands still at scale 0, so the panel can become visible only if its animation runs
  // on unscaled time.
  runtime.clock().timeScale = 0.0f;
  pause.Show();
  Frames(10);
  EXPECT_EQ(pause.state(), UIElementState::Visible);
}

TEST_F(UIRootTest, EveryShowIsAnsweredByOneShowEnd) {
  UIElement& menu = Panel("MainMenu", "Game");
  int ends = 0;
  menu.onShowEnd.Add([&] { ++ends; });
  menu.Show();  // already visible: answered at once
  EXPECT_EQ(ends, 1);
  menu.Hide();
  menu.Show();  // interrupted hide turns into a show
  menu.Show();
  Frames(10);
  // Three calls to Show, two ends: one at once for the visible panel, and one shared by the two
  // calls that follow the interrupted hide.
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(menu.gameObject().activeSelf());
}

TEST_F(UIRootTest, BackReturnsThroughTheHistory) {
  Panel("MainMenu", "Game", false);
  Panel("Shop", "Game", false);
  Panel("Settings", "Game", false);
  // Immediate shows need no frames between them. The history then holds MainMenu, Shop, Settings,
  // with the last one on screen.
  root.ShowElement("MainMenu", "Game", {.immediate = true, .addToHistory = true});
  root.ShowElement("Shop", "Game", {.immediate = true, .addToHistory = true, .hideAllOthers = true});
  root.ShowElement("Settings", "Game", {.immediate = true, .addToHistory = true, .hideAllOthers = true});

  EXPECT_TRUE(root.Back(true));
  EXPECT_TRUE(root.IsVisible("Shop", "Game"));
  EXPECT_FALSE(root.IsVisible("Settings", "Game"));
  EXPECT_TRUE(root.Back(true));
  EXPECT_TRUE(root.IsVisible("MainMenu", "Game"));
  // Nothing lies before the first entry, so Back reports false and leaves MainMenu on screen.
  EXPECT_FALSE(root.Back(true));
  EXPECT_TRUE(root.IsVisible("MainMenu", "Game"));
}

TEST_F(UIRootTest, QueuedNotificationsShowOneAtATime) {
  // The notification's title is written to the Label on the child called "Title", so the prefab
  // has to build that child.
  Prefab popup{"Popup", [](GameObject& go) {
                 Scene& s = go.scene();
                 GameObject& title = s.CreateObject("Title", &go.transform());
                 title.AddComponent<Label>();
               }};
  std::vector<std::string> hidden;
  UINotification& a = root.ShowNotification(popup, {.title = "HERO UNLOCKED!"});
  UINotification& b = root.ShowNotification(popup, {.title = "UNLOCKED!", .duration = 1.0f});
  UINotification& c = root.ShowNotification(popup, {.title = "third"});
  a.onHidden.Add([&] { hidden.push_back("a"); });
  b.onHidden.Add([&] { hidden.push_back("b"); });
  // A Ref tests false once its object is destroyed, so c can be checked after the frames without
  // touching a dead object.
  Ref<UINotification> cRef(&c);

  EXPECT_TRUE(a.IsOpen());
  EXPECT_EQ(b.state(), NotificationState::Pending);
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_EQ(root.PendingNotificationCount(), 2u);
  EXPECT_EQ(a.transform().Find("Title")->gameObject().GetComponent<Label>()->text, "HERO UNLOCKED!");

  // Not queued: opens at once, over the open one.
  UINotification& warning = root.ShowNotification(popup, {.duration = 3.0f, .queued = false});
  EXPECT_TRUE(warning.IsOpen());
  warning.Close();

  a.Close();
  // The next in the queue opens within Close itself; no frame has run yet.
  EXPECT_TRUE(b.IsOpen());
  Frames(25);  // 1.25 s: b closes itself, c opens
  EXPECT_EQ(hidden, (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(cRef);
  EXPECT_TRUE(cRef->IsOpen());
  EXPECT_EQ(root.OpenNotification(), cRef.Get());
}

TEST_F(UIRootTest, ClicksHitTheTopmostElementAtAnyWindowSize) {
  UIElement& menu = Panel("MainMenu", "Game");
  int play = 0, shop = 0;
  AddButton(menu.gameObject(), "PlayButton", {540, 300}, {400, 150}).onClick.Add([&] { ++play; });
  AddButton(menu.gameObject(), "ShopButton", {540, 300}, {100, 100}).onClick.Add([&] { ++shop; });

  // A window twice as wide as the portrait reference: the canvas grows sideways.
  Screen::SetSize(1080, 960);
  // The height sets the scale: 960 / 1920 = 0.5. The canvas is then 1080 / 0.5 = 2160 units wide
  // and still 1920 high.
  EXPECT_FLOAT_EQ(root.ScaleFactor(), 0.5f);
  EXPECT_EQ(root.CanvasSize(), Vector2(2160, 1920));
  Rect r = menu.transform().Find("PlayButton")->gameObject().GetComponent<UIRect>()->WorldRect();
  EXPECT_EQ(r, (Rect{340, 225, 400, 150}));

  // Clicks are in pixels, so halve the canvas units: {270, 150} is {540, 300}, the centre of both
  // buttons, where the later sibling wins. {180, 120} is {360, 240}, inside the large button but
  // left of the small one, which starts at x = 490.
  EXPECT_TRUE(root.Click({270, 150}));  // the small shop button lies on top of the play button
  EXPECT_TRUE(root.Click({180, 120}));
  EXPECT_FALSE(root.Click({800, 800}));
  EXPECT_EQ(shop, 1);
  EXPECT_EQ(play, 1);

  // A panel scaled to nothing takes no clicks.
  menu.transform().SetLocalScale({0, 0, 1});
  EXPECT_FALSE(root.Click({180, 120}));
}

TEST_F(UIRootTest, ScaledParentsScaleTheirChildrenAboutThePivot) {
  GameObject& box = scene.CreateObject("Box", &canvas.transform());
  box.AddComponent<UIRect>().Place({0, 0}, {500, 500}, {200, 200});
  GameObject& child = scene.CreateObject("Child", &box.transform());
  child.AddComponent<UIRect>().Place({1, 1}, {0, 0}, {20, 20});
  box.transform().SetLocalScale({2, 2, 1});
  // Doubled about its centre at 500, the box spans 300 to 700. The child sits on its upper right
  // corner, {700, 700}, and its 20 units become 40, so it starts at 680.
  EXPECT_EQ(box.GetComponent<UIRect>()->WorldRect(), (Rect{300, 300, 400, 400}));
  EXPECT_EQ(child.GetComponent<UIRect>()->WorldRect(), (Rect{680, 680, 40, 40}));
}

TEST_F(UIRootTest, TogglesFlipAndShowTheirState) {
  GameObject& go = scene.CreateObject("SoundToggle", &canvas.transform());
  Toggle& t = go.AddComponent<Toggle>();
  std::vector<std::string> seen;
  t.onValueChanged.Add([&](bool v) { seen.push_back(v ? "changed:on" : "changed:off"); });
  t.onShowOn.Add([&] { seen.push_back("on"); });
  t.onShowOff.Add([&] { seen.push_back("off"); });
  EXPECT_TRUE(root.Press("SoundToggle"));
  // The second argument, false, mutes onValueChanged, yet onShowOff still runs so that the display
  // follows the value.
  t.SetIsOn(false, false);
  t.SetIsOn(false);  // no change, nothing runs
  EXPECT_EQ(seen, (std::vector<std::string>{"changed:on", "on", "off"}));
}

TEST_F(UIRootTest, PanelLookupsFollowTheTreeAsItChanges) {
  // What a lookup must see: a fresh walk of the tree, skipping what is being destroyed.
  auto fresh = [&] {
    std::vector<UIElement*> all;
    for (UIElement* e : canvas.GetComponentsInChildren<UIElement>(true))
      if (!e->gameObject().IsDestroying()) all.push_back(e);
    return all;
  };
  UIElement& a = Panel("A", "Game");
  // Looked up before the tree changes, so a result kept from here and not refreshed would fail the
  // checks below.
  EXPECT_EQ(root.FindElement("A", "Game"), &a);

  GameObject& group = scene.CreateObject("Group", &canvas.transform());
  GameObject& deep = scene.CreateObject("Deep", &group.transform());
  UIElement& b = deep.AddComponent<UIElement>();
  EXPECT_EQ(root.FindElement("Deep"), &b) << "a panel added deep below a known tree";
  EXPECT_EQ(root.Elements(), fresh());

  group.transform().SetParent(nullptr);
  EXPECT_EQ(root.FindElement("Deep"), nullptr) << "a subtree moved out of the root";
  group.transform().SetParent(&canvas.transform());
  EXPECT_EQ(root.FindElement("Deep"), &b) << "and back";

  // Two panels of one name: the first in tree order answers, and order changes count.
  UIElement& late = Panel("Deep", "Uncategorized");
  EXPECT_EQ(root.FindElement("Deep"), &b);
  // No panel is added or removed here; a change of sibling order alone must change the answer.
  late.transform().SetAsFirstSibling();
  EXPECT_EQ(root.FindElement("Deep"), &late);
  EXPECT_EQ(root.Elements(), fresh());

  // Destroy takes effect later, so the object is still in the tree when the next lookup runs.
  scene.Destroy(late.gameObject());
  EXPECT_EQ(root.FindElement("Deep"), &b) << "a panel being destroyed is skipped at once";
  Frames(1);
  EXPECT_EQ(root.FindElement("Deep"), &b);
  // This destroys the component alone. The object "Deep" stays under its group, but without a
  // panel no lookup finds it.
  scene.DestroyImmediate(b);
  EXPECT_EQ(root.FindElement("Deep"), nullptr);
  scene.DestroyImmediate(group);
  EXPECT_EQ(root.Elements(), fresh());
  EXPECT_EQ(root.Elements(), std::vector<UIElement*>{&a});

  // An object's own panels come before those of its children, in the order they were added;
  // a panel of another tree is not this root's.
  GameObject& pair = scene.CreateObject("Pair", &canvas.transform());
  GameObject& child = scene.CreateObject("Child", &pair.transform());
  // The child gets its panel before the parent does, so listing by time of creation would give the
  // wrong order.
  child.AddComponent<UIElement>();
  pair.AddComponent<UIElement>();
  pair.AddComponent<UIElement>();
  scene.CreateObject("Elsewhere").AddComponent<UIElement>();
  EXPECT_EQ(root.Elements(), fresh());
  // A, the two on Pair and the one on Child; the panel on Elsewhere is outside the canvas.
  EXPECT_EQ(root.Elements().size(), 4u);
}
