#pragma once
// The analytics client's four operations. Each stamps the event with the game time and
// the analytics session and hands it to the installed client; with none installed the
// event goes nowhere.
#include <string>

#include "game/services/analytics/IAnalyticsClient.h"

namespace Orvn {

class GameAnalytics {
 public:
  static void NewDesignEvent(const std::string& eventName);
  static void NewDesignEvent(const std::string& eventName, float eventValue);
  static void NewProgressionEvent(GAProgressionStatus progressionStatus, const std::string& progression01);
  static void NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId);

  // The client events go to; returns the one it replaces.
  static IAnalyticsClient* SetClient(IAnalyticsClient* client);
  static IAnalyticsClient* Client();
  // Whether events go anywhere: callers that build an event's name for each of many
  // moments (every segment passed) skip that when they would not.
  static bool Recording() { return Client() != nullptr; }

 private:
  static void Send(AnalyticsEvent event);
};

// Installs a client for a scope and puts the earlier one back after it (tests, a boot).
class ScopedAnalyticsClient {
 public:
  explicit ScopedAnalyticsClient(IAnalyticsClient& client) : previous_(GameAnalytics::SetClient(&client)) {}
  ~ScopedAnalyticsClient() { GameAnalytics::SetClient(previous_); }
  ScopedAnalyticsClient(const ScopedAnalyticsClient&) = delete;
  ScopedAnalyticsClient& operator=(const ScopedAnalyticsClient&) = delete;

 private:
  IAnalyticsClient* previous_;
};

}  // namespace Orvn
