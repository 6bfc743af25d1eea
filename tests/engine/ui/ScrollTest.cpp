/*
 * Drives a PageScroller with pointer events and a RecyclingList through its delegate, both on a
 * UIRoot canvas of 1080 by 1920 units. The pager tests follow the current page through swipes,
 * jumps, insertion and removal. The list test asks for rows by index and compares the visible
 * range, the scroll position and the number of cells built. Animations advance when the runtime is
 * stepped, so a test runs frames before it reads a settled position.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"

using namespace engine;

namespace {

// The members initialise in the order they are declared, each from the one before, so the runtime
// must stay first. The screen size is static state, and SetUp resets it so that a size set by
// another test does not change the canvas.
struct ScrollTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& canvas = scene.CreateObject("Canvas");
  UIRoot& root = canvas.AddComponent<UIRoot>();
  void SetUp() override { Screen::Reset(); }
};

Prefab Page(const std::string& name) {
  return {name, [](GameObject& go) { go.AddComponent<Image>(); }};
}

// A list of `count` numbered rows of `size` each; counts the cells it builds.
struct Rows : IRecyclingListDelegate {
  int count = 0;
  float size = 100.0f;
  // The builder captures this, so a copied Rows would go on counting in the original. The count
  // rises when a cell is built, not when one is reused.
  Prefab cell{"Row", [this](GameObject& go) {
                ++built;
                go.AddComponent<Label>();
              }};
  int built = 0;
  int GetNumberOfCells(RecyclingList&) override { return count; }
  float GetCellViewSize(RecyclingList&, int) override { return size; }
  GameObject& GetCellView(RecyclingList& list, int dataIndex, int) override {
    GameObject& go = list.GetCell(cell);
    // The text is set on each request, because a recycled cell still carries the number of its
    // earlier row.
    go.GetComponent<Label>()->SetText(std::to_string(dataIndex));
    return go;
  }
};

}  // namespace

TEST_F(ScrollTest, PageScrollerSnapsToTheSwipedPage) {
  GameObject& go = scene.CreateObject("Pages", &canvas.transform());
  go.AddComponent<UIRect>().Stretch();
  PageScroller& pages = go.AddComponent<PageScroller>();
  for (int i = 0; i < 3; ++i) pages.AddPage(Page("Page" + std::to_string(i)));
  std::vector<int> changes;
  pages.onPageChanged.Add([&](int p) { changes.push_back(p); });
  ASSERT_EQ(pages.PageCount(), 3);
  // Pages lie side by side, one viewport width apart, so page 1 starts at x = 1080.
  EXPECT_EQ(pages.GetPage(1)->GetComponent<UIRect>()->WorldRect(), (Rect{1080, 0, 1080, 1920}));

  // A swipe left of a third of the screen turns to the next page.
  root.PointerDown({900, 900});
  root.PointerMove({700, 900});
  root.PointerUp({540, 900});
  EXPECT_EQ(pages.CurrentPage(), 1);
  runtime.Run(20, 0.05f);
  EXPECT_FLOAT_EQ(pages.ScrollPosition(), 1.0f);
  EXPECT_EQ(pages.GetPage(1)->GetComponent<UIRect>()->WorldRect(), (Rect{0, 0, 1080, 1920}));

  // A short drag settles back; a disabled scroller does not move at all.
  root.PointerDown({540, 900});
  // 80 of 1080 units is about 7 percent of a page, too little to turn it.
  root.PointerUp({460, 900});
  EXPECT_EQ(pages.CurrentPage(), 1);
  pages.SetEnabled(false);
  root.PointerDown({900, 900});
  root.PointerUp({100, 900});
  EXPECT_EQ(pages.CurrentPage(), 1);

  pages.GoToPage(9, true);  // clamped
  EXPECT_EQ(pages.CurrentPage(), 2);
  pages.RemoveLast();
  EXPECT_EQ(pages.PageCount(), 2);
  EXPECT_EQ(pages.CurrentPage(), 1);
  // One entry for each change of page: the swipe to 1, the clamped jump to 2, and the fall back to
  // 1 when the last page was removed. The drag that settled back adds none.
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
}

TEST_F(ScrollTest, PagesInsertedBeforeTheCurrentOneKeepItShown) {
  GameObject& go = scene.CreateObject("Pages", &canvas.transform());
  go.AddComponent<UIRect>().Stretch();
  PageScroller& pages = go.AddComponent<PageScroller>();
  GameObject& a = pages.AddPage(Page("A"));
  GameObject& b = pages.AddPage(Page("B"));
  pages.GoToPage(1, true);
  GameObject& c = pages.AddPageAtIndex(Page("C"), 0);
  EXPECT_EQ(pages.GetPage(0), &c);
  EXPECT_EQ(pages.GetPage(1), &a);
  EXPECT_EQ(pages.GetPage(2), &b);
  // B was current at index 1; the insertion at 0 moves it to 2, and the current index moves with
  // it.
  EXPECT_EQ(pages.CurrentPage(), 2);
}

TEST_F(ScrollTest, RecyclingListKeepsCellsOnlyForWhatIsInView) {
  GameObject& go = scene.CreateObject("List", &canvas.transform());
  go.AddComponent<UIRect>().Place({0.5f, 0.5f}, {0, 0}, {600, 450});
  RecyclingList& list = go.AddComponent<RecyclingList>();
  Rows rows;
  rows.count = 100;
  list.SetDelegate(&rows);
  list.ReloadData();

  // 450 units of viewport over rows of 100 show four whole rows and half of a fifth, hence rows 0
  // to 4.
  EXPECT_EQ(list.VisibleRange(), (std::pair<int, int>{0, 4}));
  EXPECT_EQ(rows.built, 5);
  EXPECT_FLOAT_EQ(list.ContentSize(), 10000.0f);

  // Scrolling far reuses the same five cells.
  for (float y = 0; y <= 5000; y += 37) list.SetScrollPosition(y);
  // Between row boundaries the viewport can touch six rows: the last step, y = 4995, spans 4995 to
  // 5445, which is rows 49 to 54.
  EXPECT_LE(rows.built, 6);
  EXPECT_EQ(list.VisibleRange().first, 49);

  // Centre row 50: its middle in the middle of the viewport.
  list.JumpToDataIndex(50, 0.5f, 0.5f, false);
  EXPECT_FLOAT_EQ(list.ScrollPosition(), 5000 + 50 - 225);
  GameObject* cell = list.GetCellAtDataIndex(50);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetComponent<Label>()->text, "50");
  Rect view = go.GetComponent<UIRect>()->WorldRect();
  EXPECT_FLOAT_EQ(cell->GetComponent<UIRect>()->WorldRect().center().y, view.center().y);

  // Past the end the scroll stays inside the content; an animated jump completes later.
  bool done = false;
  list.JumpToDataIndex(99, 0.0f, 0.0f, true, 0.3f, [&] { done = true; });
  EXPECT_FALSE(done);
  runtime.Run(10, 0.05f);
  EXPECT_TRUE(done);
  // Row 99 starts at 9900, but the scroll stops at 10000 - 450 = 9550.
  EXPECT_FLOAT_EQ(list.ScrollPosition(), list.MaxScrollPosition());
  EXPECT_EQ(list.VisibleRange().second, 99);

  // Reloading with fewer rows clamps the scroll and shows them all.
  rows.count = 3;
  list.ReloadData();
  // Three rows take 300 units, less than the viewport, so there is nothing to scroll.
  EXPECT_FLOAT_EQ(list.ScrollPosition(), 0.0f);
  EXPECT_EQ(list.VisibleRange(), (std::pair<int, int>{0, 2}));
  rows.count = 0;
  list.ReloadData();
  EXPECT_EQ(list.VisibleRange(), (std::pair<int, int>{-1, -1}));
}
