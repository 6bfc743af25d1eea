#include "game/flow/screens/MilestoneStrip.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UIRect.h"
#include "game/flow/screens/UiParts.h"

namespace Orvn {

using ui::Decor;
using ui::Node;
using namespace ui::colors;

engine::Prefab MilestoneStrip::Cell() {
  return {"MilestoneCard", [](engine::GameObject& o) {
            o.AddComponent<engine::UIRect>();
            engine::GameObject& card = Node(o, "Card", {0.5f, 0.5f}, {0, 0}, {kCellWidth - 16, 130});
            Decor(card, "rounded", kPanel);
            auto& cell = o.AddComponent<MilestoneCell>();
            cell.milestoneNameLabel = &ui::Text(Node(card, "Name", {0.5f, 1}, {0, -38}, {kCellWidth - 30, 56}), "", 34, kAccent);
            cell.distanceLabel = &ui::Text(Node(card, "Distance", {0.5f, 0}, {0, 40}, {kCellWidth - 30, 60}), "", 44);
          }};
}

MilestoneStrip MilestoneStrip::Build(engine::GameObject& hud) {
  MilestoneStrip s;
  engine::GameObject& root = Node(hud, "Endless", {0.5f, 1}, {0, -170}, {kWidth, 260});
  s.root = &root;
  engine::GameObject& strip = Node(root, kStrip, {0.5f, 1}, {0, -75}, {kWidth, 150});
  auto& list = strip.AddComponent<engine::RecyclingList>();
  list.direction = engine::ScrollDirection::Horizontal;
  // Room on both sides, so the first and the last card can be centred too.
  list.padding = (kWidth - kCellWidth) * 0.5f;
  auto& view = strip.AddComponent<MilestonesView>();
  view.scroller = &list;
  view.cellPrefab = Cell();
  view.cellWidth = kCellWidth;
  view.canvasGroup = &strip.transform();
  list.SetDelegate(&view);
  s.view = &view;
  engine::GameObject& pill = Node(root, kDistance, {0.5f, 0}, {0, 40}, {300, 80});
  Decor(pill, "rounded", {0, 0, 0, 0.35f});
  s.distance = &ui::Text(pill, "0", 56);
  return s;
}

}  // namespace Orvn
