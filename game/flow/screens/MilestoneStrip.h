#pragma once
// The endless run's part of the HUD: the milestone strip at the top (cards of the
// milestones, the next one centred) and the distance ridden under it. Built into the HUD
// panel; EndlessHud swaps it with the level marks by the level's kind.
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "game/meta/milestones/MilestonesView.h"

namespace Orvn {

struct MilestoneStrip {
  static constexpr const char* kStrip = "MilestoneStrip";
  static constexpr const char* kDistance = "EndlessDistance";
  static constexpr float kWidth = 680.0f;
  static constexpr float kCellWidth = 220.0f;

  engine::GameObject* root = nullptr;  // the strip and the distance
  MilestonesView* view = nullptr;
  engine::Label* distance = nullptr;

  static MilestoneStrip Build(engine::GameObject& hud);
  // One card: the name over the distance.
  static engine::Prefab Cell();
};

}  // namespace Orvn
