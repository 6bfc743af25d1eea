/*
 * Passes the newSeed parameter to GlobalRandomSource, then ends the action with success.
 */
#include "game/core/SetRandomSeed.h"

#include "engine/flow/ParameterBinder.h"
#include "game/core/GlobalRandomSource.h"

void SetRandomSeed::Bind(engine::flow::ParameterBinder& b) { b("newSeed", newSeed); }

void SetRandomSeed::OnExecute() {
  GlobalRandomSource::InitState(newSeed.Get());
  EndAction(true);
}
