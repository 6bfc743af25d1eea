#pragma once
// Flow-graph action: the price of the gift being earned and how far the heart balance
// has come towards it (1 or more: earned). Once every piece is revealed there is nothing
// left to earn and the progress stays 0, so the picture is not shown and paid again.
#include <cstdint>
#include <vector>

#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/meta/event/VDGift.h"

namespace Orvane {

class UpdateVDGiftProgress final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<Orvn::VDGiftCollection*> Gifts;
  engine::flow::GraphParameter<float> CurrentHeartBalance;
  engine::flow::GraphParameter<float> CurrentGiftProgress;
  engine::flow::GraphParameter<float> CurrentGiftPrice;
  engine::flow::GraphParameter<int> CurrentGiftIndex;

  // The heart balance that earns gift `index` (held to the last gift): the requirement's
  // entry for it (its last entry past its end), or the gift's own price when that entry
  // is 0, missing or not a number.
  static float PriceOf(const Orvn::VDGiftCollection& gifts, int index, const std::vector<int32_t>& requirement);

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Update VD Gift Progress " + Gifts.ToString(); }

 protected:
  void OnExecute() override;
};

}  // namespace Orvane
