#pragma once
// Runs the program under test through the shell, as a tester would, and collects what it
// printed and how it ended. Shared by the tests of the program's commands.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

struct ProgramRun {
  std::string out;  // stdout, or stdout and stderr together when merged
  std::string err;
  int code = -1;
};

// `args` follow the program's path; `env` (assignments like "SDL_VIDEODRIVER=offscreen")
// precede it. With `mergeErrors` stderr is read as part of `out`.
inline ProgramRun RunSkateline(const std::string& args, bool mergeErrors = false, const std::string& env = "") {
  std::string errPattern = (std::filesystem::temp_directory_path() / "skateline-test-err-XXXXXX").string();
  const int errFd = mergeErrors ? -1 : ::mkstemp(errPattern.data());
  if (errFd >= 0) ::close(errFd);
  const std::string redirect = mergeErrors ? " 2>&1" : errFd >= 0 ? " 2>'" + errPattern + "'" : " 2>/dev/null";
  // The consent screens depend on the device's region: the program runs in one that asks,
  // whatever the locale of the machine running the tests (the test's own env may override it).
  const std::string command =
      "SKATELINE_REGION=DE " + env + (env.empty() ? "" : " ") + "'" + SKATELINE_BIN + "' " + args + redirect;
  ProgramRun r;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
    const int status = ::pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  if (errFd >= 0) {
    if (FILE* f = std::fopen(errPattern.c_str(), "r")) {
      char buffer[4096];
      for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) r.err.append(buffer, n);
      std::fclose(f);
    }
    std::filesystem::remove(errPattern);
  }
  return r;
}
