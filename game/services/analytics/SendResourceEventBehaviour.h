#pragma once
// For buttons and scene data: sends one resource event from its fields.
#include <string>

#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace Orvn {

class SendResourceEventBehaviour final : public engine::Component {
 public:
  GAResourceFlowType resourceFlowType = GAResourceFlowType::Source;
  BaseReference<std::string> currencyName;
  BaseReference<float> amount;
  std::string itemType, itemId;

  void SendResourceEvent();
  std::string TypeName() const override { return "SendResourceEventBehaviour"; }
};

}  // namespace Orvn
