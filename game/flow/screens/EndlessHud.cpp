/*
 * Switches the HUD between its numbered-level parts and its endless parts, and keeps the distance
 * label current in endless runs.
 */
#include "game/flow/screens/EndlessHud.h"

namespace Orvn {

bool EndlessHud::IsEndless() const {
  const LevelLoader* l = loader.Get();
  return l && l->CurrentLevelType() == ::LevelType::Endless;
}

void EndlessHud::Show() {
  const bool endless = IsEndless();
  for (engine::Ref<engine::GameObject>& o : levelParts)
    if (o) o->SetActive(!endless);
  for (engine::Ref<engine::GameObject>& o : endlessParts)
    if (o) o->SetActive(endless);
  if (MilestonesView* view = milestones.Get(); view && endless) view->Reinitialize();
  // Forces the next Update to write the label, even when the distance is the same as before, such
  // as 0.
  shown_ = -1;
}

void EndlessHud::Update() {
  engine::Label* label = distanceLabel.Get();
  if (!label || !IsEndless()) return;
  const int now = distance.Value();
  if (now == shown_) return;
  shown_ = now;
  label->text = std::to_string(now);
}

}  // namespace Orvn
