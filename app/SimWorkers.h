#pragma once
// Plays a selection of levels in worker processes: each worker is this program's own `sim`
// over one shard of the selection (worker j of M plays shard j of M), its rows read from a
// pipe and handed on in level order, so the rows come out byte for byte as one process
// would print them. Workers write the game's log lines and their errors to stderr, or hand
// them over line by line (onError).
//
// A worker that stops early (a stuck level, a crash) ends the rows where its first missing
// row would be, as a single process would stop there; the other workers are then stopped.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/LevelSelection.h"

namespace app {

class SimWorkers {
 public:
  // `simArgs` are the options every worker gets after its levels (bot, seed, revive, format).
  // `command` is the sub-command the workers run (sim, or record, which shares its options).
  SimWorkers(LevelSelection levels, int workers, std::vector<std::string> simArgs, std::string command = "sim");

  // Called with each row (a whole line, its newline included), in level order.
  std::function<void(std::string_view row)> onRow;
  // When set, the workers' stderr comes through here, line by line (without the newline);
  // otherwise they write to this process's stderr themselves.
  std::function<void(std::string_view line)> onError;

  // Runs the workers to the end; 0 when every row came and every worker ended well, else 1
  // (the reason is on stderr).
  int Run();

 private:
  std::vector<std::string> WorkerArgs(int worker) const;
  void Say(const std::string& line) const;

  LevelSelection levels_;
  int workers_;
  std::vector<std::string> simArgs_;
  std::string command_;
};

// Processors this process may run on (at least 1).
int UsableCores();

}  // namespace app
