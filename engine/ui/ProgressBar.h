#pragma once
// A bar that fills from 0 to 1. Setting Value sets the target; the shown value
// (CurrentValue) follows it at fillSpeed per second of unscaled time, or at once
// when fillSpeed is 0. Views listen to onValueChanged(current, target), raised
// whenever either moves, to draw the fill their own way.
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ProgressBar : public Component {
 public:
  UIEvent<float, float> onValueChanged;
  // Units of value per second the shown fill moves; 0 jumps.
  float fillSpeed = 0.0f;

  float Value() const { return target_; }
  // Clamped to 0..1.
  void SetValue(float value);
  // Sets target and shown value together, without animating.
  void SetValueImmediate(float value);
  float CurrentValue() const { return current_; }

  void Update() override;
  std::string TypeName() const override { return "ProgressBar"; }

 private:
  float current_ = 0.0f;
  float target_ = 0.0f;
};

}  // namespace engine
