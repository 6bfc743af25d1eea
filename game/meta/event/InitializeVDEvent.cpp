/*
 * Runs the seasonal event's clock on graph parameters: one pass starts the event if it is due,
 * counts the days left and ends it when none remain. The start date and the activated flag carry
 * the state between executions.
 */
#include "game/meta/event/InitializeVDEvent.h"

#include <algorithm>
#include <climits>

#include "engine/flow/ParameterBinder.h"
#include "game/meta/OnceADay.h"
#include "game/services/DVR.h"
#include "game/services/analytics/GameAnalytics.h"

namespace Orvane {

void InitializeVDEvent::Bind(engine::flow::ParameterBinder& b) {
  b.Out("EventExpired", EventExpired);
  b.Out("EventHasBeenActivated", EventHasBeenActivated);
  b.Out("DaysRemaining", DaysRemaining);
  b.Out("EventStartDate", EventStartDate);
  b.Out("CurrentGiftIndex", CurrentGiftIndex);
  b.Out("CurrentHeartBalance", CurrentHeartBalance);
}

void InitializeVDEvent::OnExecute() {
  const DVR& remote = this->remote ? *this->remote : DVR::Values();
  if (!EventHasBeenActivated.Get() && remote.EVENT_ENABLED) {
    Orvn::GameAnalytics::NewDesignEvent("SeasonalEvent:Valentines:Progression:EnterEvent");
    CurrentGiftIndex.Set(0);
    CurrentHeartBalance.Set(0.0f);
    StoreToday(EventStartDate);
    EventHasBeenActivated.Set(true);
  }
  // Not an else: an event started just above is counted in the same pass. The remote switch
  // matters only for starting, so turning it off leaves a running event to its duration.
  if (EventHasBeenActivated.Get()) {
    // With a duration of 7 and DaysSince giving 3, 4 days are left; at 7 the result is 0 and the
    // event ends.
    const int64_t left =
        remote.EVENT_DURATION - DaysSince(EventStartDate.Get().dateTime, Orvn::DateTime::Now());
    DaysRemaining.Set(static_cast<int>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX)));
    EventExpired.Set(left <= 0);
    if (left <= 0) {
      Orvn::GameAnalytics::NewDesignEvent("SeasonalEvent:Valentines:Progression:DidntComplete");
      EventHasBeenActivated.Set(false);
    }
  }
  EndAction(EventHasBeenActivated.Get());
}

}  // namespace Orvane
