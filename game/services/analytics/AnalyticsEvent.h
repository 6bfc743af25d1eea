#pragma once
// One analytics event as the client receives it: a design event (an identifier and an
// optional value), a progression event (a status and a level name) or a resource event
// (currency gained or spent, with what it was for), stamped with the game time and the
// analytics session it happened in.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class GAResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };

const char* GAProgressionStatusName(GAProgressionStatus status);
const char* GAResourceFlowTypeName(GAResourceFlowType flow);

namespace Orvn {

enum class AnalyticsEventKind { Design, Progression, Resource };

struct AnalyticsEvent {
  AnalyticsEventKind kind = AnalyticsEventKind::Design;
  std::string eventId;  // the design identifier, or the progression's level name
  std::optional<float> value;
  GAProgressionStatus status = GAProgressionStatus::Undefined;
  GAResourceFlowType flow = GAResourceFlowType::Undefined;
  std::string currency;
  float amount = 0.0f;
  std::string itemType;
  std::string itemId;
  double gameTime = 0.0;
  long session = 0;

  // One line of the event log: only the fields of its kind.
  nlohmann::json ToJson() const;
};

const char* AnalyticsEventKindName(AnalyticsEventKind kind);

}  // namespace Orvn
