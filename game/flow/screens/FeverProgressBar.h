#pragma once
// A frame that fills around the screen edge as a progress bar's value grows: the
// first half fills the top and bottom edges, the second half the sides.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/ProgressBar.h"
#include "game/flow/screens/MultiProgressBar.h"

namespace Orvn {

class FeverProgressBar : public engine::Component {
 public:
  engine::Ref<MultiProgressBar> topAndDownBar;
  engine::Ref<MultiProgressBar> leftAndRightBar;
  // The widget whose value this shows; the one on the same object when unset.
  engine::Ref<engine::ProgressBar> widget;

  void UpdateView(float currentValue, float targetValue);

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "FeverProgressBar"; }

 private:
  engine::Ref<engine::ProgressBar> listened_;
  int token_ = 0;
};

}  // namespace Orvn
