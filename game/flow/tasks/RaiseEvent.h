/*
 * Graph task whose one parameter is an event channel; its work is done in OnExecute alone, with no
 * per-frame update.
 */
#pragma once
// Raises an event channel without argument.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

class RaiseEvent final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Raise Event " + Event.ToString(); }

  engine::flow::EventParameter Event;

 protected:
  void OnExecute() override;
};
