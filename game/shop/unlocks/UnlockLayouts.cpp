/*
 * Builds the row of features and the countdown line in code and wires their components together.
 * Build gives the row a list and a view, puts the notifications component on the panel and hands
 * it the cell prefab. The prefab carries a function that fills a cell's object, so the body of
 * Cell's lambda runs later, when cells are made.
 */
#include "game/shop/unlocks/UnlockLayouts.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "game/flow/screens/UiParts.h"
#include "game/shop/unlocks/NextUnlockView.h"
#include "game/shop/unlocks/UnlockDataView.h"
#include "game/shop/unlocks/UnlockNotifications.h"
#include "game/shop/unlocks/UnlockNotificationsView.h"

namespace Orvn {
namespace {

using engine::Color;
using engine::GameObject;
using ui::Node;
using ui::Text;

const Color kLocked{1, 1, 1, 0.18f};
const Color kUnlocked{0.27f, 0.80f, 0.45f, 1};
const Color kUnlocking{1.0f, 0.76f, 0.18f, 1};

// One feature: a tile with its name, grey while locked, green once unlocked, gold as it unlocks.
engine::Prefab Cell(float size) {
  // `size` is captured by value because the function is kept in the prefab after Cell returns.
  return {"UnlockCell", [size](GameObject& o) {
            // The tile is 16 smaller than its slot, which keeps neighbours apart: a size of 170
            // gives a tile of 154 and a name box 146 wide.
            o.AddComponent<engine::UIRect>().Place({0, 0.5f}, {0, 0}, {size - 16, size - 16});
            auto& tile = o.AddComponent<engine::Image>();
            tile.sprite = "rounded";
            tile.color = kLocked;
            auto& data = o.AddComponent<UnlockDataView>();
            data.unlockNameText = &Text(Node(o, "Name", {0.5f, 0.5f}, {0, 0}, {size - 24, 60}), "", 30);
            // The reactions run after this function has returned, so each keeps its own copy of
            // this handle instead of a reference to a local.
            engine::Ref<engine::Image> face(&tile);
            // Each reaction sets the whole colour, so the last one run decides the look, whatever
            // the cell showed before.
            data.onSetLocked.Add(o, [face] { face->color = kLocked; });
            data.onSetUnlocked.Add(o, [face] { face->color = kUnlocked; });
            data.onUnlocked.Add(o, [face] { face->color = kUnlocking; });
          }};
}

}  // namespace

UnlockParts UnlockLayouts::Build(GameObject& panel, GameObject& box) {
  UnlockParts parts;
  // One size serves the row's height, the slot the list reserves and the cell itself; if the last
  // two differed, tiles would overlap or drift apart.
  constexpr float kCell = 170.0f;
  GameObject& row = Node(box, kUnlockRow, {0.5f, 1}, {0, -775}, {820, kCell});
  auto& list = row.AddComponent<engine::RecyclingList>();
  list.direction = engine::ScrollDirection::Horizontal;
  auto& view = row.AddComponent<UnlockNotificationsView>();
  view.animator = &row.AddComponent<engine::Animator>();
  view.scroller = &list;
  auto& notifications = panel.AddComponent<UnlockNotifications>();
  notifications.view = &view;
  notifications.cellViewSize = kCell;
  notifications.unlockDataCellViewPrefab = Cell(kCell);
  row.SetActive(false);
  parts.notifications = &notifications;

  GameObject& line = Node(box, kNextUnlock, {0.5f, 1}, {0, -895}, {820, 56});
  auto& next = line.AddComponent<NextUnlockView>();
  next.nextUnlockText = &Text(Node(line, "Text", {0.5f, 0.5f}, {0, 0}, {820, 56}), "", 40);
  parts.nextUnlock = &next;
  return parts;
}

}  // namespace Orvn
