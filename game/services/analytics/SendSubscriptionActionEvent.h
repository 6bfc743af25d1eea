#pragma once
// For the subscription screen's buttons: "Subscription:" + how it was opened + ":" + the
// action, and for a purchase also "Subscription:Renewed:" + the action.
#include <string>

#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class SendSubscriptionActionEvent final : public engine::Component {
 public:
  enum class Action { Opened = 0, PurchasedWeekly = 1, PurchasedMonthly = 2, PurchasedYearly = 3 };
  static const char* ActionName(Action action);

  Action action = Action::Opened;
  BaseReference<std::string> openMode;

  void SendAnalyticEvent();
  std::string TypeName() const override { return "SendSubscriptionActionEvent"; }
};

}  // namespace Orvn
