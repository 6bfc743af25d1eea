#pragma once
// Flow-graph action: starts, counts down and ends the seasonal event. Ends with success
// exactly when the event runs afterwards.
//
// A fresh start (the remote switch on, no event running) dates the event today and puts
// the gift index and the heart balance back to nothing: an event that starts again after
// one expired begins from its first gift.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/core/UDateTime.h"
#include "game/core/UDateTimeGraphValue.h"
#include "game/services/DVR.h"

namespace Orvane {

class InitializeVDEvent final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<bool> EventExpired;
  engine::flow::GraphParameter<bool> EventHasBeenActivated;
  engine::flow::GraphParameter<int> DaysRemaining;
  engine::flow::GraphParameter<Orvn::UDateTime> EventStartDate;
  engine::flow::GraphParameter<int> CurrentGiftIndex;
  engine::flow::GraphParameter<float> CurrentHeartBalance;
  // The remote values it acts on: the session's unless set.
  const DVR* remote = nullptr;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Initialize VD Event"; }

 protected:
  void OnExecute() override;
};

}  // namespace Orvane
