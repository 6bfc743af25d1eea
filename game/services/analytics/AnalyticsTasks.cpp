/*
 * Lets a flow graph send analytics: each task binds its parameters by name, reads them when it
 * executes, calls GameAnalytics and ends the action with success. Registration ties the task
 * classes to the names graphs use. The progression task also draws on the level system and the
 * time tracker, and does without either when it is absent.
 */
#include "game/services/analytics/AnalyticsTasks.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/flow/ParameterBinder.h"
#include "engine/flow/TaskRegistry.h"
#include "game/flow/GameController.h"
#include "game/flow/GameTimeTracker.h"
#include "game/flow/LevelPorts.h"
#include "game/services/analytics/GAAnalyticsListener.h"
#include "game/services/analytics/GameAnalytics.h"

namespace {
// Compared with LevelTypeIndex(): a match stops progression reporting and turns "Revive" into
// "TournamentRevive".
constexpr int kEndless = 3;

// The level system's current level; 0 without one.
int CurrentLevelNumber() {
  Orvn::GameController* controller = Orvn::GameController::Instance();
  Orvn::ILevelSystem* system = controller ? controller->LevelSystem() : nullptr;
  return system ? system->CurrentLevel() : 0;
}
}  // namespace

namespace Orvn {

void RegisterAnalyticsTasks(engine::flow::TaskRegistry& r) {
  r.Register<SendDesignEvent>("SendDesignEvent");
  r.Register<SendResourceEvent>("SendResourceEvent");
  r.Register<SendProgressionEvent>("SendProgressionEvent");
  r.Register<SendReviveVideoAnalyticEvent>("SendReviveVideoAnalyticEvent");
}

}  // namespace Orvn

void SendDesignEvent::Bind(engine::flow::ParameterBinder& b) {
  b.Field("Event", Event);
  b("IntParam", IntParam);
}

void SendDesignEvent::OnExecute() {
  int value = IntParam.Get();
  // -1 is also the parameter's default, so a task that leaves it unset sends the bare event. 0
  // does go out as a value.
  if (value != -1) Orvn::GameAnalytics::NewDesignEvent(Event, static_cast<float>(value));
  else Orvn::GameAnalytics::NewDesignEvent(Event);
  EndAction(true);
}

void SendResourceEvent::Bind(engine::flow::ParameterBinder& b) {
  // The names stand in the numeric order of the enumerators, 0 to 2; a new flow type needs its
  // name at the matching place.
  b.Enum("ResourceFlowType", ResourceFlowType, {"Undefined", "Source", "Sink"});
  b("CurrencyName", CurrencyName);
  b("Amount", Amount);
  b.Field("ItemType", ItemType);
  b.Field("ItemId", ItemId);
}

std::string SendResourceEvent::Label() const {
  return fmt::format("Send Resource Event {} {} {}", GAResourceFlowTypeName(ResourceFlowType), Amount.ToString(),
                     CurrencyName.ToString());
}

void SendResourceEvent::OnExecute() {
  Orvn::GameAnalytics::NewResourceEvent(ResourceFlowType, CurrencyName.Get(), Amount.Get(), ItemType, ItemId);
  EndAction(true);
}

void SendProgressionEvent::Bind(engine::flow::ParameterBinder& b) {
  b.Enum("GaProgressionStatus", GaProgressionStatus, {"Undefined", "Start", "Complete", "Fail"});
  b("CurrentLevelSettings", CurrentLevelSettings);
}

std::string SendProgressionEvent::Label() const {
  return std::string("Send Progression Event ") + GAProgressionStatusName(GaProgressionStatus);
}

void SendProgressionEvent::OnExecute() {
  using Orvn::GameAnalytics;
  Orvn::ILevelSettings* settings = CurrentLevelSettings.Get();
  int n = CurrentLevelNumber();
  // Level 200 is still reported and 201 is not. Null settings do not count as endless, so then
  // only the cap decides. The action ends before the return because the graph has to move on even
  // when nothing is sent.
  if ((settings && settings->LevelTypeIndex() == kEndless) || n > Orvn::GAAnalyticsListener::kLevelCap) {
    EndAction(true);
    return;
  }
  // For level 7 the name is "Level_7" and the design identifiers below begin with
  // "Progression:Levels:Level_Level_7:". With no level system the number is 0, which passes the
  // cap and gives "Level_0".
  const std::string name = "Level_" + std::to_string(n);
  GameAnalytics::NewProgressionEvent(GaProgressionStatus, name);
  Orvn::GameTimeTracker* time = Orvn::GameTimeTracker::Instance();
  const float inLevel = time ? time->SecondsSpentInCurrentLevel() : 0.0f;
  const float rounded = std::nearbyint(inLevel);  // ties to even
  // The identifier repeats "Level_" on purpose: the dashboards key on it as sent.
  const std::string levels = "Progression:Levels:Level_" + name + ":";
  switch (GaProgressionStatus) {
    case GAProgressionStatus::Start:
      // Sent only at the very beginning of a level: 0.5 seconds rounds to 0 and passes, 0.6 rounds
      // to 1 and does not. The value is the total play time, not the time in this level. The
      // progression event above has gone out either way.
      if (rounded < 1.0f) GameAnalytics::NewDesignEvent(levels + "Start", time ? time->TotalGamePlayTime() : 0.0f);
      break;
    case GAProgressionStatus::Complete:
      GameAnalytics::NewDesignEvent(levels + "Complete", rounded);
      // GAAnalyticsListener sends this same identifier with the fraction covered at segment exits,
      // so 1 stands for the whole level.
      GameAnalytics::NewDesignEvent("Progression:Completed:" + std::to_string(n), 1.0f);
      break;
    case GAProgressionStatus::Fail:
      GameAnalytics::NewDesignEvent(levels + "Fail");
      break;
    case GAProgressionStatus::Undefined:
      break;
  }
  EndAction(true);
}

void SendReviveVideoAnalyticEvent::Bind(engine::flow::ParameterBinder& b) {
  b("loadedLevel", loadedLevel);
  b("intParam", intParam);
  b.Enum("eventType", eventType, {"Displayed", "Watched"});
}

std::string SendReviveVideoAnalyticEvent::Label() const {
  return std::string("Send Revive Video Event ") + (eventType == ReviveVideoEventType::Watched ? "Watched" : "Displayed");
}

void SendReviveVideoAnalyticEvent::OnExecute() {
  Orvn::ILevelSettings* level = loadedLevel.Get();
  // The null test comes first because the next one calls through the pointer. A watched video on a
  // level of type 3 gives "Rewarded:Gameplay:TournamentRevive:Watched". Unlike progression events,
  // these have no level cap.
  const char* kind = !level ? "NULL" : level->LevelTypeIndex() == kEndless ? "TournamentRevive" : "Revive";
  const char* type = eventType == ReviveVideoEventType::Watched ? "Watched" : "Displayed";
  Orvn::GameAnalytics::NewDesignEvent(std::string("Rewarded:Gameplay:") + kind + ":" + type,
                                      static_cast<float>(intParam.Get()));
  EndAction(true);
}
