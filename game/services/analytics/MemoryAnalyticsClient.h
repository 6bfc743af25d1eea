#pragma once
// Keeps every event in memory, for tests to read.
#include <string>
#include <vector>

#include "game/services/analytics/IAnalyticsClient.h"

namespace Orvn {

class MemoryAnalyticsClient final : public IAnalyticsClient {
 public:
  std::vector<AnalyticsEvent> events;

  void Record(const AnalyticsEvent& event) override { events.push_back(event); }
  // The identifiers of the design events, in order.
  std::vector<std::string> DesignIds() const {
    std::vector<std::string> ids;
    for (const auto& e : events)
      if (e.kind == AnalyticsEventKind::Design) ids.push_back(e.eventId);
    return ids;
  }
};

}  // namespace Orvn
