/*
 * Turns an analytics event into JSON and its enum values into the words used there. ToJson picks
 * the fields by kind and then adds the time and session stamps that all kinds share. An
 * nlohmann::json object keeps its keys sorted by default, so the order of the assignments does not
 * set the order in the output.
 */
#include "game/services/analytics/AnalyticsEvent.h"

#include <nlohmann/json.hpp>

const char* GAProgressionStatusName(GAProgressionStatus status) {
  switch (status) {
    case GAProgressionStatus::Undefined: return "Undefined";
    case GAProgressionStatus::Start: return "Start";
    case GAProgressionStatus::Complete: return "Complete";
    case GAProgressionStatus::Fail: return "Fail";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Undefined";
}

const char* GAResourceFlowTypeName(GAResourceFlowType flow) {
  switch (flow) {
    case GAResourceFlowType::Undefined: return "Undefined";
    case GAResourceFlowType::Source: return "Source";
    case GAResourceFlowType::Sink: return "Sink";
  }
  return "Undefined";
}

namespace Orvn {

const char* AnalyticsEventKindName(AnalyticsEventKind kind) {
  switch (kind) {
    case AnalyticsEventKind::Design: return "design";
    case AnalyticsEventKind::Progression: return "progression";
    case AnalyticsEventKind::Resource: return "resource";
  }
  return "design";
}

nlohmann::json AnalyticsEvent::ToJson() const {
  nlohmann::json j;
  j["kind"] = AnalyticsEventKindName(kind);
  switch (kind) {
    case AnalyticsEventKind::Design:
      j["event"] = eventId;
      // Without a value the key is left out, so a reader can tell such an event from one sent with
      // 0.
      if (value) j["value"] = *value;
      break;
    case AnalyticsEventKind::Progression:
      j["status"] = GAProgressionStatusName(status);
      j["event"] = eventId;
      break;
    case AnalyticsEventKind::Resource:
      j["flow"] = GAResourceFlowTypeName(flow);
      j["currency"] = currency;
      j["amount"] = amount;
      j["itemType"] = itemType;
      j["itemId"] = itemId;
      break;
  }
  j["time"] = gameTime;
  j["session"] = session;
  return j;
}

}  // namespace Orvn
