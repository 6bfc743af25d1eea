#pragma once
// Flow-graph tasks that send analytics events; each ends at once with success.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace engine::flow {
class TaskRegistry;
}

namespace Orvn {
class ILevelSettings;
void RegisterAnalyticsTasks(engine::flow::TaskRegistry& registry);
}  // namespace Orvn

// `Event`, with `IntParam` as its value unless that is -1.
class SendDesignEvent final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Send Design Event " + Event; }
  std::string Event;
  engine::flow::GraphParameter<int> IntParam{-1};

 protected:
  void OnExecute() override;
};

class SendResourceEvent final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;
  GAResourceFlowType ResourceFlowType = GAResourceFlowType::Source;
  engine::flow::GraphParameter<std::string> CurrencyName;
  engine::flow::GraphParameter<float> Amount;
  std::string ItemType, ItemId;

 protected:
  void OnExecute() override;
};

// The level's progression event ("Level_" + level) and its design event with the play time;
// nothing for an endless level or past level 200.
class SendProgressionEvent final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;
  GAProgressionStatus GaProgressionStatus = GAProgressionStatus::Start;
  engine::flow::GraphParameter<Orvn::ILevelSettings*> CurrentLevelSettings;

 protected:
  void OnExecute() override;
};

enum class ReviveVideoEventType { Displayed = 0, Watched = 1 };

// "Rewarded:Gameplay:" + Revive, TournamentRevive (endless) or NULL (no level) + ":" + the type.
class SendReviveVideoAnalyticEvent final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;
  engine::flow::GraphParameter<Orvn::ILevelSettings*> loadedLevel;
  engine::flow::GraphParameter<int> intParam;
  ReviveVideoEventType eventType = ReviveVideoEventType::Displayed;

 protected:
  void OnExecute() override;
};
