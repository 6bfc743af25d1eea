#pragma once
// True for the rest of the frame in which its channel was raised, while its node
// is active; asked at any other time it is false.
#include "engine/flow/AssetKinds.h"
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"

class CheckSOEvent final : public engine::flow::ConditionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Check Event [" + gameEvent.ToString() + "]"; }

  engine::flow::EventParameter gameEvent;

 protected:
  bool OnCheck() override { return false; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::flow::Subscription listening_;
};
