/*
 * Compares two graph integers once, writes back only a new best, and ends in the same call.
 */
#include "game/flow/tasks/UpdateHighScore.h"

#include "engine/core/Log.h"
#include "engine/flow/ParameterBinder.h"

namespace Orvn {

void UpdateHighScore::Bind(engine::flow::ParameterBinder& b) {
  b("lastRunDistance", lastRunDistance);
  b.Out("tournamentHighScore", tournamentHighScore);
}

void UpdateHighScore::OnExecute() {
  int distance = lastRunDistance.Get();
  int best = tournamentHighScore.Get();
  engine::Log::Debugf("Checking for highscore. Last run distance: {0}, highscore: {1}", distance, best);
  // A tie writes nothing: with a best of 100, a run of 100 leaves it and 101 stores 101.
  if (best < distance) {
    tournamentHighScore.Set(distance);
    engine::Log::Debugf("New Highscore! {}", distance);
  }
  EndAction(true);
}

}  // namespace Orvn
