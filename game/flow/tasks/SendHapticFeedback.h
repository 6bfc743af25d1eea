#pragma once
// Plays one haptic (nothing when the player switched haptics off).
#include "engine/flow/ActionTask.h"
#include "engine/haptics/Haptics.h"

namespace Brackle {

class SendHapticFeedback final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Haptic " + std::string(engine::HapticTypeName(HapticType)); }

  engine::HapticTypes HapticType = engine::HapticTypes::Selection;

 protected:
  void OnExecute() override;
};

}  // namespace Brackle
