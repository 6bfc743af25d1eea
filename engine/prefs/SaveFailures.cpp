/*
 * Keeps one tally of failed saves for the process, behind a mutex: a report raises the count, the
 * first message is kept, and a set of messages decides what gets logged.
 */
#include "engine/prefs/SaveFailures.h"

#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::set<std::string, std::less<>> seen;
  std::string first;
  int count = 0;
};

State& Failures() {
  static State state;
  return state;
}

}  // namespace

void SaveFailures::Report(const std::string& message) {
  State& s = Failures();
  bool fresh;
  {
    std::lock_guard lock(s.mutex);
    ++s.count;
    if (s.first.empty()) s.first = message;
    // False for a repeated message: three reports of one text count 3 and log once.
    fresh = s.seen.insert(message).second;
  }
  // Outside the lock, so other reporters don't wait on the log.
  if (fresh) Log::Error(message);
}

int SaveFailures::Count() {
  std::lock_guard lock(Failures().mutex);
  return Failures().count;
}

const std::string& SaveFailures::First() {
  std::lock_guard lock(Failures().mutex);
  return Failures().first;
}

void SaveFailures::Reset() {
  State& s = Failures();
  std::lock_guard lock(s.mutex);
  s.seen.clear();
  s.first.clear();
  s.count = 0;
}

}  // namespace engine
