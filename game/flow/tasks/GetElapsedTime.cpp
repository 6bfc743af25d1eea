/*
 * Subtracts a start time from the engine clock's current time, writes the difference out and ends
 * within the same call.
 */
#include "game/flow/tasks/GetElapsedTime.h"

#include "engine/flow/ParameterBinder.h"
#include "engine/time/Time.h"

void GetElapsedTime::Bind(engine::flow::ParameterBinder& b) {
  b("startTime", startTime);
  b.Out("outElapsedTime", outElapsedTime);
}

void GetElapsedTime::OnExecute() {
  outElapsedTime.Set(engine::Time::time() - startTime.Get());
  EndAction(true);
}
