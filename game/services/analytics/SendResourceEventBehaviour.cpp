/*
 * Reads the currency name and amount at the moment of the call and sends them on.
 */
#include "game/services/analytics/SendResourceEventBehaviour.h"

#include "game/services/analytics/GameAnalytics.h"

namespace Orvn {

void SendResourceEventBehaviour::SendResourceEvent() {
  GameAnalytics::NewResourceEvent(resourceFlowType, currencyName.Value(), amount.Value(), itemType, itemId);
}

}  // namespace Orvn
