/*
 * Listens to the channel while enabled; a raise reports true directly, without going through
 * OnCheck.
 */
#include "game/flow/tasks/CheckSOEvent.h"

#include "engine/flow/ParameterBinder.h"

void CheckSOEvent::Bind(engine::flow::ParameterBinder& b) { b("gameEvent", gameEvent); }

void CheckSOEvent::OnEnable() {
  listening_ = gameEvent.Listen([this] { ReportTrueThisFrame(); });
}

void CheckSOEvent::OnDisable() { listening_.Cancel(); }
