/*
 * Builds the strip of milestone cards and the distance pill under it as one subtree of the HUD.
 * The returned struct only points into that subtree, so its pointers are good as long as the HUD's
 * objects live. The list asks the view for its cards, and the view makes them from the Cell
 * prefab.
 */
#include "game/flow/screens/MilestoneStrip.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UIRect.h"
#include "game/flow/screens/UiParts.h"

namespace Orvn {

engine::Prefab MilestoneStrip::Cell() {
  return {"MilestoneCard", [](engine::GameObject& o) {
            o.AddComponent<engine::UIRect>();
            // The card is 16 narrower than its cell, 204 of 220, which leaves a gap between
            // neighbours.
            engine::GameObject& card = ui::Node(o, "Card", {0.5f, 0.5f}, {0, 0}, {kCellWidth - 16, 130});
            ui::Decor(card, "rounded", ui::colors::kPanel);
            auto& cell = o.AddComponent<MilestoneCell>();
            engine::GameObject& name = ui::Node(card, "Name", {0.5f, 1}, {0, -38}, {kCellWidth - 30, 56});
            cell.milestoneNameLabel = &ui::Text(name, "", 34, ui::colors::kAccent);
            engine::GameObject& distance = ui::Node(card, "Distance", {0.5f, 0}, {0, 40}, {kCellWidth - 30, 60});
            cell.distanceLabel = &ui::Text(distance, "", 44);
          }};
}

// The side padding comes to (680 - 220) / 2 = 230, so the first card's centre lies at 230 + 110 =
// 340, the middle of the strip.
MilestoneStrip MilestoneStrip::Build(engine::GameObject& hud) {
  MilestoneStrip s;
  engine::GameObject& root = ui::Node(hud, "Endless", {0.5f, 1}, {0, -170}, {kWidth, 260});
  s.root = &root;
  engine::GameObject& strip = ui::Node(root, kStrip, {0.5f, 1}, {0, -75}, {kWidth, 150});
  auto& list = strip.AddComponent<engine::RecyclingList>();
  list.direction = engine::ScrollDirection::Horizontal;
  // Room on both sides, so the first and the last card can be centred too.
  list.padding = (kWidth - kCellWidth) * 0.5f;
  auto& view = strip.AddComponent<MilestonesView>();
  view.scroller = &list;
  view.cellPrefab = Cell();
  view.cellWidth = kCellWidth;
  view.canvasGroup = &strip.transform();
  // Comes after the view has its prefab and cell width, so the list never meets a half-filled
  // delegate.
  list.SetDelegate(&view);
  s.view = &view;
  engine::GameObject& pill = ui::Node(root, kDistance, {0.5f, 0}, {0, 40}, {300, 80});
  ui::Decor(pill, "rounded", {0, 0, 0, 0.35f});
  s.distance = &ui::Text(pill, "0", 56);
  return s;
}

}  // namespace Orvn
