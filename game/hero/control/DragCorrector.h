#pragma once
// Scales the UI's drag threshold with the screen's density, so a drag needs the
// same finger travel on every phone.
#include "engine/scene/Component.h"

namespace Orvn {

class DragCorrector : public engine::Component {
 public:
  int baseThreshold = 6;
  int basePpi = 210;

  // Whole pixels for a screen of `dpi`: baseThreshold x whole dpi / basePpi.
  int ThresholdFor(float dpi) const;

  void Awake() override;
  std::string TypeName() const override { return "DragCorrector"; }
};

}  // namespace Orvn
