#pragma once
// Plays an audio-manager sound group at volume 1.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

namespace Brackle {

class PlaySound final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Play Sound " + SfxName.ToString(); }

  engine::flow::GraphParameter<std::string> SfxName;

 protected:
  void OnExecute() override;
};

}  // namespace Brackle
