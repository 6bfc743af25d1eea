/*
 * Writes the bound date only when more than zero days have passed since it, and ends the action
 * with that same result.
 */
#include "game/meta/SucceedOncePerDay.h"

#include "engine/flow/ParameterBinder.h"
#include "game/meta/OnceADay.h"

namespace Orvane {

void SucceedOncePerDay::Bind(engine::flow::ParameterBinder& b) { b.Out("LastExecuteDate", LastExecuteDate); }

void SucceedOncePerDay::OnExecute() {
  const bool newDay = DaysSince(LastExecuteDate.Get().dateTime, Orvn::DateTime::Now()) > 0;
  if (newDay) StoreToday(LastExecuteDate);
  EndAction(newDay);
}

}  // namespace Orvane
