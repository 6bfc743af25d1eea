#include "engine/time/Time.h"

namespace engine {
namespace {
Clock g_idle;
Clock* g_clock = &g_idle;
}  // namespace

Clock& Time::C() { return *g_clock; }
void Time::SetCurrent(Clock* clock) { g_clock = clock ? clock : &g_idle; }

}  // namespace engine
