#pragma once
// The seasonal event's line on the main menu: the hearts collected and the days left,
// shown only while the event runs.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class VDEventBadge final : public engine::Component {
 public:
  BaseReference<bool> eventActive{false};
  BaseReference<int> daysRemaining{0};
  BaseReference<float> hearts{0.0f};
  BaseReference<float> giftPrice{0.0f};
  engine::Ref<engine::Label> label;
  engine::Ref<engine::GameObject> body;

  void Update() override;
  std::string TypeName() const override { return "VDEventBadge"; }
};

}  // namespace Orvn
