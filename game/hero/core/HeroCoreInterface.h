#pragma once
// A target for scene callbacks about slopes and boosts; the hero reacts to those
// elsewhere, so each operation deliberately does nothing.
#include "engine/scene/Component.h"

namespace Orvn {

class HeroCoreInterface : public engine::Component {
 public:
  void OnSlopeEnter() {}
  void OnSlopeExit() {}
  void OnSpeedBoostExit() {}
  void OnSpeedBoostEnter() {}
  std::string TypeName() const override { return "HeroCoreInterface"; }
};

}  // namespace Orvn
