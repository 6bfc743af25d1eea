/*
 * Passes a flow-graph check when the calendar date is later than the stored one, and stores today
 * once the check is acted on.
 */
#include "game/meta/OnceADay.h"

#include "engine/flow/ParameterBinder.h"
#include "engine/prefs/PreferenceStore.h"

namespace Orvane {

// Both times are cut to their dates first, so 23:59 to 00:01 the next day counts as 1, and two
// times on one day as 0.
int DaysSince(const Orvn::DateTime& last, const Orvn::DateTime& now) {
  return static_cast<int>((now.Date() - last.Date()).Ticks() / Orvn::TimeSpan::TicksPerDay);
}

void StoreToday(engine::flow::GraphParameter<Orvn::UDateTime>& date) {
  date.Set(Orvn::UDateTime(Orvn::DateTime::Now().Date()));
  engine::PreferenceStore::Current().Flush();  // a stored date is not written through by itself
}

void OnceADay::Bind(engine::flow::ParameterBinder& b) { b.Out("LastExecuteDate", LastExecuteDate); }

bool OnceADay::OnCheck() { return DaysSince(LastExecuteDate.Get().dateTime, Orvn::DateTime::Now()) > 0; }

}  // namespace Orvane
