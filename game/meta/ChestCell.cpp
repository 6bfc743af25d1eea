/*
 * Shows one chest from its own copy of the data, so the room must call SetData after a change.
 * Open swaps the pictures and starts a routine that waits revealDelay seconds, then reports back
 * through Revealed.
 */
#include "game/meta/ChestCell.h"

#include "engine/routine/Routine.h"

namespace Orvn {

void ChestCell::SetData(const ChestData& data) {
  data_ = data;
  Refresh();
}

void ChestCell::Refresh() {
  // An open chest keeps what it shows; a closed one hides the prize again.
  if (data_.isOpen) return;
  Play("Closed");
  if (RewardCell* cell = rewardCell.Get()) cell->gameObject().SetActive(false);
}

void ChestCell::OnSelected() {
  if (Selected) Selected(*this);
}

void ChestCell::Open() {
  Play("Open");
  StartRoutine(OpenIE());
}

engine::Routine ChestCell::OpenIE() {
  co_await engine::WaitSeconds(revealDelay);
  OnReveal();
}

void ChestCell::OnReveal() {
  if (Revealed) Revealed(*this);
}

// Either picture may be unbound; a state with another name would hide both.
void ChestCell::Play(const std::string& state) {
  state_ = state;
  if (engine::GameObject* closed = closedLook.Get()) closed->SetActive(state == "Closed");
  if (engine::GameObject* open = openLook.Get()) open->SetActive(state == "Open");
}

}  // namespace Orvn
