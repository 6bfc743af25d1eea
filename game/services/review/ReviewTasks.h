#pragma once
// The flow's review steps: the session bookkeeping that says whether a review is due,
// and the request itself.
#include <cstdint>
#include <memory>

#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

namespace engine::flow {
class TaskRegistry;
}

// Calls TriggerStoreReview on the agent's (or the one) ReviewRequester and ends when it
// reports; `OutShown` tells whether the attempt reached the pop-up.
class RequestStoreReview final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Request Store Review"; }
  engine::flow::GraphParameter<bool> OutShown;
 protected:
  void OnExecute() override;
  void OnUpdate() override;
 private:
  std::shared_ptr<bool> closed_;
};

// Every SessionsBetweenRequests sessions, the numberOfAttemptsBeforeShowingReview-th run
// asks for a review: `OutShouldRequest` says so (and the flow acts on it).
class ConditionalRequestStoreReview final : public engine::flow::ActionTask {
 public:
  static constexpr const char* kPrefKey = "conditionalRequestStoreReview.lastSessionRequest";
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Conditional Request Store Review"; }
  int32_t SessionsBetweenRequests = 3;
  int32_t numberOfAttemptsBeforeShowingReview = 3;
  int32_t attemptNumber = 0;
  engine::flow::GraphParameter<bool> OutShouldRequest;
 protected:
  void OnExecute() override;
};

namespace Orvn {
void RegisterReviewTasks(engine::flow::TaskRegistry& registry);
}
