#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/flow/screens/ChestRoomScreen.h"
#include "game/flow/screens/KeyboardShortcuts.h"
#include "game/flow/screens/PrizeLayout.h"
#include "game/flow/screens/ScreenLayouts.h"

using namespace Orvn;

// Space over a prize room presses the room's own buttons, never the Play button of the
// menu beneath it; Escape leaves the room.
TEST(PrizeRoomKeys, ConfirmAndBackStayInTheRoomOverTheMenu) {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::UIRect>();
  auto& ui = canvas.AddComponent<engine::UIRoot>();
  engine::UIElement& menu = PrizeLayout::ShadedPanel(ui, "MainMenu");
  int played = 0;
  PrizeLayout::CaptionButton(menu.gameObject(), ScreenNames::kPlayButton, {0.5f, 0}, {0, 400}, {600, 170}, "play",
                             PrizeLayout::kGo)
      .onClick.Add([&played] { ++played; });
  ChestRoomScreen room = ChestRoomScreen::Build(ui);
  auto& keys = canvas.AddComponent<KeyboardShortcuts>();
  runtime.Step(0.02f);
  ui.Show(menu, {.immediate = true});
  room.controller->ShowChestRoom();  // no keys account: the offer of keys shows
  runtime.Step(0.02f);

  ASSERT_TRUE(ui.IsVisible(ChestRoomView::kName, ChestRoomView::kCategory));
  keys.Confirm();
  EXPECT_EQ(played, 0) << "a run started behind the chest room";
  EXPECT_TRUE(keys.Back());
  runtime.Step(1.0f);
  EXPECT_FALSE(ui.IsVisible(ChestRoomView::kName, ChestRoomView::kCategory));
  keys.Confirm();
  EXPECT_EQ(played, 1) << "back on the menu, Space plays";
}
