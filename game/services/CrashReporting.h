#pragma once
// The crash-reporting service's start-up check. The check does not block its
// caller: its answer arrives on the next frame of the runtime that is current
// when it was asked (at once when there is no runtime). The answer is the
// status set for the run ("Available" unless a tester sets another).
#include <functional>
#include <string>
#include <string_view>

namespace Orvn {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableUpdating, UnavailableOther };

std::string_view DependencyStatusName(DependencyStatus status);

class CrashReporting {
 public:
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completed);
  // Takes the default app instance; true once taken.
  static void TakeDefaultInstance() { DefaultInstanceTaken() = true; }
  static bool& DefaultInstanceTaken();
  static DependencyStatus& StatusForRun();
  static void Reset();
};

}  // namespace Orvn
