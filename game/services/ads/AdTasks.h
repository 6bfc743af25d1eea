#pragma once
// Flow-graph tasks over the ad manager.
#include "engine/flow/ActionTask.h"
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"

namespace engine::flow {
class TaskRegistry;
}

namespace Orvn {

class AdManager;

// Calls Initialize() on the one ad manager.
class InitializeAds final : public engine::flow::ActionTask {
 public:
  std::string Label() const override { return "Initialize Ads"; }
 protected:
  void OnExecute() override;
};

// Unless ads are removed, shows the "BannerAdCanvas" element at once.
class ShowBannerAdCanvas final : public engine::flow::ActionTask {
 public:
  std::string Label() const override { return "Show Banner Ad Canvas"; }
 protected:
  void OnExecute() override;
};

// Plays an interstitial when Value equals Equals; succeeds either way.
class PlayInterstitialConditional final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;
  engine::flow::GraphParameter<bool> Value;
  engine::flow::GraphParameter<bool> Equals;
  engine::flow::GraphParameter<std::string> AdPlacement;
 protected:
  void OnExecute() override;
};

void RegisterAdTasks(engine::flow::TaskRegistry& registry);

}  // namespace Orvn

namespace Corvel {

class CreateBannerAd final : public engine::flow::ActionTask {
 public:
  std::string Label() const override { return "Create Banner Ad"; }
 protected:
  void OnExecute() override;
};

// Plays a rewarded video and ends when it reports: success exactly when the reward was
// earned. Interrupted first, it raises failEvent.
class ShowRewardedAd final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Show Rewarded Ad"; }
  engine::flow::EventParameter failEvent;
 protected:
  void OnExecute() override;
  void OnStop() override;
 private:
  // Survives the task: the ad may report after the graph moved on.
  std::shared_ptr<bool> waiting_;
};

class IsRewardedAdLoaded final : public engine::flow::ConditionTask {
 public:
  std::string Label() const override { return "Is Rewarded Ad Loaded"; }
 protected:
  bool OnCheck() override;
};

}  // namespace Corvel
