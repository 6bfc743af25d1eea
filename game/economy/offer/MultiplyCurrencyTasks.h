#pragma once
// The flow's steps of the multiply offer: update the level's offer, mark it
// accepted, and count the run's gems up by the accepted multiplier.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "engine/tween/Tween.h"

namespace engine::flow {
class TaskRegistry;
}

namespace Orvn {
class ILevelSettings;
class MultiplyCurrencyOfferController;
}  // namespace Orvn

// On the controller; `Level` (the graph's current level) becomes the controller's level when bound.
class UpdateMultiplyCurrencyOffer final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Update Multiply Currency Offer"; }
  engine::flow::GraphParameter<Orvn::ILevelSettings*> Level;
 protected:
  void OnExecute() override;
};

class MultiplyCurrencyOfferAccepted final : public engine::flow::ActionTask {
 public:
  std::string Label() const override { return "Multiply Currency Offer Accepted"; }
 protected:
  void OnExecute() override;
};

// Tweens Target to Target x Multiplier over half a second (out-expo), then ends.
class MultiplyCurrency final : public engine::flow::ActionTask {
 public:
  static constexpr float kSeconds = 0.5f;
  ~MultiplyCurrency() override;
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;
  engine::flow::GraphParameter<float> Target;
  engine::flow::GraphParameter<int> Multiplier{1};
 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop() override;
 private:
  engine::Tween tween_;
  std::shared_ptr<bool> done_;
};

// "Rewarded:Meta:NormalLevelClaim" (obstacle levels) or "Rewarded:Meta:GemRushClaim", then
// "Special" for a special offer, then ":" and the type. Other level types, or a level with
// no offer, send nothing. The offer is the agent's current one.
class SendMultiplyCurrencyOfferAnalyticsEvent final : public engine::flow::ActionTask {
 public:
  enum class EventType { Displayed = 0, Watched = 1 };
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;
  engine::flow::GraphParameter<Orvn::ILevelSettings*> LevelType;
  EventType Type = EventType::Displayed;
  // The identifier for a level type (0 gem rush, 1 obstacles) and offer; empty: nothing to send.
  static std::string EventId(int levelType, bool special, EventType type);
 protected:
  void OnExecute() override;
};

namespace Orvn {
MultiplyCurrencyOfferController* OfferControllerOf(engine::GameObject* agent);
void RegisterMultiplyCurrencyTasks(engine::flow::TaskRegistry& registry);
}  // namespace Orvn
