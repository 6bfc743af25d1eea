#pragma once
// Where analytics events go: the event log in the data folder when the game runs, a
// list in memory for tests. Events are handed over once and never retried.
#include "game/services/analytics/AnalyticsEvent.h"

namespace Orvn {

class IAnalyticsClient {
 public:
  virtual ~IAnalyticsClient() = default;
  virtual void Record(const AnalyticsEvent& event) = 0;
};

}  // namespace Orvn
