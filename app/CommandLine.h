#pragma once
// The `skateline` command line: the options every command shares, the commands, and the
// exit code of one run of them. main() is this with the process's own arguments; the
// command-line fuzz target feeds it its own.
#include <string>
#include <vector>

namespace app {

// Parses `args` (without the program's name) and runs the command they name: its exit
// code, or kExitBadInput for a command line it refuses.
int RunCommandLine(const std::vector<std::string>& args);

}  // namespace app
