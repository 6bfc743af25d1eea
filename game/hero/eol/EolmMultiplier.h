#pragma once
// The multiplier on the level-complete panel: shows the landing cell's multiplier
// the hero won and multiplies the run's gems by it, once.
#include <string>

#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class EolmMultiplier : public engine::Component {
 public:
  static constexpr float kMultiplySeconds = 1.0f;

  // The display's root; its animator runs only while it is shown.
  engine::Ref<engine::Transform> contentRoot;
  // The multiplier won: the variable the hero writes when it comes to rest.
  BaseReference<float> currentMultiplier{0.0f};
  // The balance of the run's gems account.
  BaseReference<float> sessionGems{0.0f};
  engine::Ref<engine::Label> multiplierLabel;
  engine::Ref<engine::Image> background;
  engine::Gradient multiplierGradient;

  // Something to multiply: a multiplier above 1.
  bool TestShow() const { return currentMultiplier.Value() > 1.0f; }
  void Show(bool show);
  // Counts the run's gems up to gems x multiplier (to the nearest integer, halves
  // to even) over a second, and spends the multiplier so it applies once.
  void PlayMultiplyAnimation();

  void OnEnable() override;
  std::string TypeName() const override { return "EolmMultiplier"; }
};

}  // namespace Orvn
