#pragma once
// Several progress bars that always show one value (the edges of a frame that fill together).
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ProgressBar.h"

namespace Orvn {

class MultiProgressBar : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ProgressBar>> progressBars;
  float value = 0.0f;

  float Value() const { return value; }
  // A new value goes to every bar; the same value does nothing.
  void Value(float newValue);
  void UpdateProgressBars(float val);

  std::string TypeName() const override { return "MultiProgressBar"; }
};

}  // namespace Orvn
