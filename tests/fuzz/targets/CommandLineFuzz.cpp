// The command line of every command: the input's lines are the arguments. Each command
// checks them and stops where its work would begin (app::WorkBegins), before it writes a
// file or boots the game, so an input costs a parse, not a run.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Command.h"
#include "app/CommandLine.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  app::CheckOnly() = true;
  std::vector<std::string> args;
  const std::string text = fuzz::Text(data, size);
  for (size_t at = 0; at <= text.size() && args.size() < 64;) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    args.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  app::Globals() = {};
  app::ExitCode() = 0;
  int code = 0;
  try {
    code = app::RunCommandLine(args);
  } catch (const app::CheckedOnly&) {
    code = 0;
  }
  std::fflush(stdout);
  // 0 done, 1 the work failed, 2 bad input: nothing else.
  if (code < 0 || code > 2) __builtin_trap();
  return 0;
}
