#pragma once
// One chest on screen. A tap asks the room (Selected); opening plays "Open", and a
// moment into it the prize shows (OnReveal, then Revealed). Looks are bound by the
// screen's layout: the closed and open pictures follow the state.
#include <functional>
#include <string>

#include "engine/core/BoundCallbacks.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/economy/rewards/RewardCell.h"
#include "game/flow/views/ViewElementCore.h"
#include "game/meta/ChestData.h"

namespace Orvn {

class ChestCell final : public MVC::Shared::ViewElementCore<ChestData> {
 public:
  // Seconds from the start of the opening to the reveal.
  float revealDelay = 0.6f;
  engine::Ref<RewardCell> rewardCell;
  engine::Ref<engine::GameObject> closedLook;
  engine::Ref<engine::GameObject> openLook;
  std::function<void(ChestCell&)> Selected;
  std::function<void(ChestCell&)> Revealed;
  // The chest's place in the room's list, set by the room.
  size_t index = 0;

  const ChestData& Data() const { return data_; }
  const std::string& AnimatorState() const { return state_; }
  void SetData(const ChestData& data) override;
  void Refresh();
  void OnSelected();
  void Open();
  void OnReveal();
  std::string TypeName() const override { return "ChestCell"; }

 private:
  void Play(const std::string& state);
  engine::Routine OpenIE();
  ChestData data_;
  std::string state_ = "Closed";
};

}  // namespace Orvn
