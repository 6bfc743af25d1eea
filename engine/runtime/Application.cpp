/*
 * Holds the process-wide frame rate target in a function-local static; values below 1 collapse on
 * storing, so 0 and -5 both read back as -1.
 */
#include "engine/runtime/Application.h"

namespace engine {

namespace {
int& Target() {
  static int target = Application::kDefaultTargetFrameRate;
  return target;
}
}  // namespace

int Application::targetFrameRate() { return Target(); }
void Application::SetTargetFrameRate(int framesPerSecond) { Target() = framesPerSecond < 1 ? -1 : framesPerSecond; }
void Application::Reset() { Target() = kDefaultTargetFrameRate; }

}  // namespace engine
