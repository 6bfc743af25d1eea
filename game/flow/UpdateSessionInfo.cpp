/*
 * Writes the session count on enabling, so the reference is current before any change arrives, and
 * again on each session state change until disabled. The count is rounded to the nearest integer.
 */
#include "game/flow/UpdateSessionInfo.h"

#include <cmath>

#include "game/services/AnalyticsSession.h"

namespace Orvn {

void UpdateSessionInfo::OnEnable() {
  listener_ = AnalyticsSession::Instance().AddSessionStateListener([this] { Write(); });
  Write();
}

void UpdateSessionInfo::OnDisable() {
  AnalyticsSession::Instance().RemoveSessionStateListener(listener_);
  listener_ = 0;
}

void UpdateSessionInfo::Write() {
  outSessionCount.Value(static_cast<int>(std::nearbyint(AnalyticsSession::Instance().SessionCount())));
}

}  // namespace Orvn
