#pragma once
// Aims the app at targetFps frames a second when created.
#include "engine/scene/Component.h"

namespace Orvn {

class SetTargetFPS final : public engine::Component {
 public:
  int targetFps = 60;

  void Awake() override;
  std::string TypeName() const override { return "SetTargetFPS"; }
};

}  // namespace Orvn
