#pragma once
// The flow's store steps: starting the purchase library, and the VIP offer's pacing.
#include "engine/flow/ActionTask.h"
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"

namespace engine::flow {
class TaskRegistry;
}

// Starts the store (when purchases are on) and ends when it answers: with success when it
// started, with failure when it could not or did not answer within timeoutSeconds.
class InitializeInAppPurchases final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Initialize In App Purchases"; }
  engine::flow::GraphParameter<bool> IAPEnabled{true};
  float timeoutSeconds = 2.5f;
 protected:
  void OnExecute() override;
  void OnUpdate() override;
 private:
  std::shared_ptr<int> answer_;  // 0 waiting, 1 started, 2 failed
};

// Kept for graphs that still name it; it has nothing to do, so it ends at once.
class InitializeIAP final : public engine::flow::ActionTask {
 public:
  std::string Label() const override { return "Initialize IAP"; }
 protected:
  void OnExecute() override { EndAction(true); }
};

// The VIP offer is due: from a level on, at most once per so many seconds (stored).
class ConditionalShowVIPOffer final : public engine::flow::ConditionTask {
 public:
  static constexpr const char* kPrefKey = "conditionalShowVIPOffer.lastSessionRequestTime";
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Conditional Show VIP Offer"; }
  engine::flow::GraphParameter<int> LevelIndex;
  bool Check();
 protected:
  bool OnCheck() override { return Check(); }
};

// Shows the VIP screen and ends once the player has closed it (or subscribed); the graph
// leaving first puts it away.
class ShowVIPOffer final : public engine::flow::ActionTask {
 public:
  std::string Label() const override { return "Show VIP Offer"; }
 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop() override;
};

namespace engine {
class AssetRegistry;
}
namespace Orvn {
void RegisterStoreTasks(engine::flow::TaskRegistry& registry);
void RegisterStoreKinds(engine::AssetRegistry& registry);
}
