/*
 * Keeps the current clock pointer from going null: clearing it selects the idle clock.
 */
#include "engine/time/Time.h"

namespace engine {
namespace {
Clock g_idle;
}  // namespace

Clock* detail::currentClock = &g_idle;

void Time::SetCurrent(Clock* clock) { detail::currentClock = clock ? clock : &g_idle; }

}  // namespace engine
