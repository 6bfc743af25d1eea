/*
 * Builds the subscription identifiers from the open mode and the action's name and sends them as
 * design events without a value.
 */
#include "game/services/analytics/SendSubscriptionActionEvent.h"

#include "game/services/analytics/GameAnalytics.h"

namespace Orvn {

const char* SendSubscriptionActionEvent::ActionName(Action action) {
  switch (action) {
    case Action::Opened: return "Opened";
    case Action::PurchasedWeekly: return "PurchasedWeekly";
    case Action::PurchasedMonthly: return "PurchasedMonthly";
    case Action::PurchasedYearly: return "PurchasedYearly";
  }
  return "Opened";
}

void SendSubscriptionActionEvent::SendAnalyticEvent() {
  GameAnalytics::NewDesignEvent("Subscription:" + openMode.Value() + ":" + ActionName(action));
  // A yearly purchase sends "Subscription:Renewed:PurchasedYearly" after the first event; opening
  // the screen sends only the first.
  if (action != Action::Opened) GameAnalytics::NewDesignEvent(std::string("Subscription:Renewed:") + ActionName(action));
}

}  // namespace Orvn
