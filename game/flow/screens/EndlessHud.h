#pragma once
// The run's HUD in an endless level: the level marks make no sense there, so they give way
// to the milestone strip and the distance ridden. Show() runs as the HUD shows; the strip
// takes the milestones afresh then.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/BaseReference.h"
#include "game/level/LevelLoader.h"
#include "game/meta/milestones/MilestonesView.h"

namespace Orvn {

class EndlessHud final : public engine::Component {
 public:
  engine::Ref<LevelLoader> loader;
  std::vector<engine::Ref<engine::GameObject>> levelParts;    // shown in numbered levels
  std::vector<engine::Ref<engine::GameObject>> endlessParts;  // shown in endless runs
  engine::Ref<MilestonesView> milestones;
  BaseReference<int> distance{0};
  engine::Ref<engine::Label> distanceLabel;

  bool IsEndless() const;
  void Show();
  void Update() override;
  std::string TypeName() const override { return "EndlessHud"; }

 private:
  int shown_ = -1;
};

}  // namespace Orvn
