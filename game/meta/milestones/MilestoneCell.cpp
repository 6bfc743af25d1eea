/*
 * Fills a cell's labels from a milestone and checks that milestone names can be translated into
 * each language of the table.
 */
#include "game/meta/milestones/MilestoneCell.h"

#include <fmt/format.h>

#include "engine/assets/ContentError.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"

namespace Orvn {

void MilestoneCell::SetData(Milestone* milestone) {
  data_ = milestone;
  // A null milestone detaches the cell: its name and labels stay as they were, and
  // DistanceToMilestone gives 0.
  if (!milestone) return;
  gameObject().SetName(milestone->Name());
  if (engine::Label* name = milestoneNameLabel.Get()) name->text = engine::Localization::GetTranslation(milestone->Name());
  if (engine::Label* distance = distanceLabel.Get()) distance->text = std::to_string(milestone->Distance());
}

// Reads the milestone at each call, so later changes show through, unlike the distance label,
// which SetData writes once.
int32_t MilestoneCell::DistanceToMilestone() const {
  const Milestone* m = data_.Get();
  return m ? m->DistanceToMilestone() : 0;
}

// The name doubles as the translation key in SetData. The first milestone lacking a translation in
// some language throws, and the error names that language.
void MilestoneCell::CheckNames(const std::vector<Milestone*>& milestones, const engine::LocalizationTable& table) {
  for (const Milestone* m : milestones)
    for (size_t i = 0; i < table.Languages().size(); ++i)
      if (!table.Translation(m->Name(), static_cast<int>(i)))
        throw engine::ContentError::At(m->sourceFile(), m->name(), "milestoneName",
                                       fmt::format("a term of the localization table with a translation in {}, found \"{}\"",
                                                   table.Languages()[i].name, m->Name()));
}

}  // namespace Orvn
