/*
 * Two flow tasks split the work: one decides from the session count and its own run counter
 * whether to ask, the other makes the request and stays running until the callback has come. They
 * share no state here; the decision leaves through an out parameter.
 */
#include "game/services/review/ReviewTasks.h"

#include <cmath>

#include "engine/flow/ParameterBinder.h"
#include "engine/flow/TaskRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "game/services/AnalyticsSession.h"
#include "game/services/review/ReviewRequester.h"

namespace Orvn {
void RegisterReviewTasks(engine::flow::TaskRegistry& r) {
  r.Register<RequestStoreReview>("RequestStoreReview");
  r.Register<ConditionalRequestStoreReview>("ConditionalRequestStoreReview");
}
}  // namespace Orvn

void RequestStoreReview::Bind(engine::flow::ParameterBinder& b) { b.Out("OutShown", OutShown); }

void RequestStoreReview::OnExecute() {
  Orvn::ReviewRequester* requester = agent() ? agent()->GetComponent<Orvn::ReviewRequester>() : nullptr;
  if (!requester) requester = Orvn::ReviewRequester::Instance();
  if (!requester) {
    LogWarning("no review requester");
    OutShown.Set(false);
    EndAction(true);
    return;
  }
  // The flag is shared with the callback, so a late answer still has somewhere to write if the
  // task is gone. It may already be true when TriggerStoreReview returns; OnUpdate ends the action
  // in either case.
  auto closed = std::make_shared<bool>(false);
  closed_ = closed;
  OutShown.Set(requester->TriggerStoreReview([closed] { *closed = true; }));
}

void RequestStoreReview::OnUpdate() {
  if (closed_ && *closed_) EndAction(true);
}

void ConditionalRequestStoreReview::Bind(engine::flow::ParameterBinder& b) {
  b.Out("OutShouldRequest", OutShouldRequest);
}

void ConditionalRequestStoreReview::OnExecute() {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  const int sessions = static_cast<int>(std::lround(Orvn::AnalyticsSession::Instance().SessionCount()));
  bool request = false;
  // Runs count only once enough sessions have passed, because the second test is skipped until
  // then. With both settings at 3 and the last request at session 4, runs in sessions 5 and 6
  // count nothing, and the third run from session 7 on asks.
  if (sessions - prefs.GetInt(kPrefKey, 0) >= SessionsBetweenRequests &&
      ++attemptNumber >= numberOfAttemptsBeforeShowingReview) {
    attemptNumber = 0;
    prefs.SetInt(kPrefKey, sessions);
    prefs.Flush();
    request = true;
  }
  OutShouldRequest.Set(request);
  EndAction(true);
}
