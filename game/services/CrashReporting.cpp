/*
 * Holds a dependency status and a default-instance flag in process-wide statics, and answers
 * dependency queries from the status. The accessors return references, so reading and writing go
 * through the same call, and Reset puts both back to their starting values between runs.
 */
#include "game/services/CrashReporting.h"

#include "engine/tween/Tweens.h"

namespace Orvn {

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

bool& CrashReporting::DefaultInstanceTaken() {
  static bool taken = false;
  return taken;
}

DependencyStatus& CrashReporting::StatusForRun() {
  static DependencyStatus status = DependencyStatus::Available;
  return status;
}

void CrashReporting::Reset() {
  DefaultInstanceTaken() = false;
  StatusForRun() = DependencyStatus::Available;
}

void CrashReporting::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completed) {
  // The status is copied when the question is asked, so changing StatusForRun() before the delayed
  // call fires does not alter that answer.
  const DependencyStatus status = StatusForRun();
  if (!engine::Tweens::Manager()) {
    if (completed) completed(status);
    return;
  }
  engine::Tweens::DelayedCall(0.0f, [status, completed = std::move(completed)] {
    if (completed) completed(status);
  }).SetUnscaledTime();
}

}  // namespace Orvn
