/*
 * A flow task that works out one yes-or-no answer and ends in the same call. Bind ties each
 * parameter to the name a graph uses for it; OnExecute then reads the four inputs, hands them to
 * ShouldShow and writes the output.
 */
#include "game/shop/unlocks/TestTournamentUnlockedNotification.h"

#include "engine/flow/ParameterBinder.h"
#include "engine/flow/TaskRegistry.h"

void TestTournamentUnlockedNotification::Bind(engine::flow::ParameterBinder& b) {
  b("IsTournamentFeatureEnabled", IsTournamentFeatureEnabled);
  b("HasSeenNotificationBefore", HasSeenNotificationBefore);
  b("TournamentUnlockLevel", TournamentUnlockLevel);
  b("CurrentLevel", CurrentLevel);
  b.Out("OutShouldShowNotification", OutShouldShowNotification);
}

void TestTournamentUnlockedNotification::OnExecute() {
  OutShouldShowNotification.Set(ShouldShow(IsTournamentFeatureEnabled.Get(), HasSeenNotificationBefore.Get(),
                                           TournamentUnlockLevel.Get(), CurrentLevel.Get()));
  // The task ends with true whatever the answer was, so a graph must read the output parameter to
  // learn it. The output is set first so that it is ready by then.
  EndAction(true);
}

namespace Orvn {
void RegisterUnlockTasks(engine::flow::TaskRegistry& r) {
  r.Register<TestTournamentUnlockedNotification>("TestTournamentUnlockedNotification");
}
}  // namespace Orvn
