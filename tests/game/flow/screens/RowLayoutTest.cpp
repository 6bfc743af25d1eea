#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/flow/screens/RowLayout.h"

using namespace engine;

struct RowLayoutTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Ui");
  GameObject& row = scene.CreateObject("Row");
  UIRect& rowRect = row.AddComponent<UIRect>();
  Orvn::RowLayout& layout = row.AddComponent<Orvn::RowLayout>();

  RowLayoutTest() {
    rowRect.sizeDelta = {320.0f, 40.0f};
    layout.spacing = 10.0f;
  }
  UIRect& AddCell() { return scene.CreateObject("Cell", &row.transform()).AddComponent<UIRect>(); }
};

// Laid out every frame, it follows the children as they come, go and change their rects.
TEST_F(RowLayoutTest, FollowsTheChildrenAsTheyChange) {
  UIRect& a = AddCell();
  UIRect& b = AddCell();
  runtime.Step(0.02f);
  EXPECT_FLOAT_EQ(a.sizeDelta.x, 155.0f);
  EXPECT_FLOAT_EQ(b.anchoredPosition.x, 155.0f + 77.5f + 10.0f);

  UIRect& c = AddCell();  // a third cell: all narrower
  runtime.Step(0.02f);
  EXPECT_FLOAT_EQ(a.sizeDelta.x, 100.0f);
  EXPECT_FLOAT_EQ(c.anchoredPosition.x, 50.0f + 2 * 110.0f);

  b.gameObject().SetActive(false);  // an inactive cell takes no room
  runtime.Step(0.02f);
  EXPECT_FLOAT_EQ(c.sizeDelta.x, 155.0f);
  EXPECT_FLOAT_EQ(c.anchoredPosition.x, 77.5f + 165.0f);

  // The first cell's rect replaced by another: the new one is laid out.
  GameObject& first = a.gameObject();
  scene.DestroyImmediate(a);
  UIRect& replacement = first.AddComponent<UIRect>();
  rowRect.sizeDelta.x = 210.0f;  // and the row narrower
  runtime.Step(0.02f);
  EXPECT_FLOAT_EQ(replacement.sizeDelta.x, 100.0f);
  EXPECT_FLOAT_EQ(replacement.anchoredPosition.x, 50.0f);

  // Reordered children keep their places in the new order.
  c.transform().SetAsFirstSibling();
  runtime.Step(0.02f);
  EXPECT_FLOAT_EQ(c.anchoredPosition.x, 50.0f);
  EXPECT_FLOAT_EQ(replacement.anchoredPosition.x, 160.0f);
}
