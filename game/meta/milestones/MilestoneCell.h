#pragma once
// One milestone card: its name (a term of the localization table, shown in the player's
// language) and its distance. The card's object takes the milestone's name, so a script or
// a test finds the card of a milestone by it.
#include <string>
#include <vector>

#include "engine/localization/LocalizationTable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "game/meta/milestones/Milestone.h"

namespace Orvn {

class MilestoneCell final : public engine::Component {
 public:
  engine::Ref<engine::Label> milestoneNameLabel;
  engine::Ref<engine::Label> distanceLabel;

  // Stores the milestone, names the object after it and writes the labels that are set.
  void SetData(Milestone* milestone);
  Milestone* Data() const { return data_.Get(); }
  // The milestone's remaining distance; 0 without a milestone.
  int32_t DistanceToMilestone() const;

  // Every milestone's name must be a term with a translation in each language of the table.
  static void CheckNames(const std::vector<Milestone*>& milestones, const engine::LocalizationTable& table);

  std::string TypeName() const override { return "MilestoneCell"; }

 private:
  engine::Ref<Milestone> data_;
};

}  // namespace Orvn
