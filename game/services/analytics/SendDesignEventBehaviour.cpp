/*
 * Sends the configured design event, with the value that paramType selects.
 */
#include "game/services/analytics/SendDesignEventBehaviour.h"

#include "game/services/analytics/GameAnalytics.h"

namespace Orvn {

void SendDesignEventBehaviour::SendDesignEvent() {
  switch (paramType) {
    case ParamType::None: GameAnalytics::NewDesignEvent(designEvent); break;
    // A value of -1 is sent as it stands, unlike in the SendDesignEvent flow task.
    case ParamType::Int: GameAnalytics::NewDesignEvent(designEvent, static_cast<float>(intParam.Value())); break;
    case ParamType::Float: GameAnalytics::NewDesignEvent(designEvent, floatParam.Value()); break;
  }
}

}  // namespace Orvn
