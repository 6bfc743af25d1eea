/*
 * Builds events from the arguments of the public calls and passes them through Send, which stamps
 * them and hands them to the one installed client. The client is a global shared by all callers,
 * so SetClient changes the destination for the whole program at once.
 */
#include "game/services/analytics/GameAnalytics.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/services/AnalyticsSession.h"

namespace Orvn {
namespace {
// Not owned: nothing here deletes it, so a client must be replaced or cleared before it is
// destroyed.
IAnalyticsClient* g_client = nullptr;
}

IAnalyticsClient* GameAnalytics::SetClient(IAnalyticsClient* client) {
  IAnalyticsClient* previous = g_client;
  g_client = client;
  return previous;
}

IAnalyticsClient* GameAnalytics::Client() { return g_client; }

// The event is taken by value so that the stamps go into Send's own copy. Both are read at the
// moment of sending.
void GameAnalytics::Send(AnalyticsEvent event) {
  if (!g_client) return;
  event.gameTime = engine::Time::time();
  event.session = std::lround(AnalyticsSession::Instance().SessionCount());
  g_client->Record(event);
}

void GameAnalytics::NewDesignEvent(const std::string& eventName) {
  if (!g_client) return;  // before the name is copied into an event
  Send({.kind = AnalyticsEventKind::Design, .eventId = eventName});
}

// The value is set even when it is 0, which keeps the event distinct from the overload without
// one.
void GameAnalytics::NewDesignEvent(const std::string& eventName, float eventValue) {
  if (!g_client) return;
  Send({.kind = AnalyticsEventKind::Design, .eventId = eventName, .value = eventValue});
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus progressionStatus, const std::string& progression01) {
  Send({.kind = AnalyticsEventKind::Progression, .eventId = progression01, .status = progressionStatus});
}

void GameAnalytics::NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                                     const std::string& itemType, const std::string& itemId) {
  Send({.kind = AnalyticsEventKind::Resource,
        .flow = flowType,
        .currency = currency,
        .amount = amount,
        .itemType = itemType,
        .itemId = itemId});
}

}  // namespace Orvn
