/*
 * Sends log lines through one process-wide sink and minimum level, both held in the state that
 * State returns. Write drops lines below the minimum and hands the rest to the sink, which prints
 * to stderr until SetSink replaces it. LogCapture swaps in a sink that stores lines in its own
 * list, and puts the previous sink and level back when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

void StderrSink(LogLevel level, std::string_view text) {
  const char* tag = level == LogLevel::Debug ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
  // A string_view need not end in a NUL, so its length is passed as the precision.
  std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
}

struct LogState {
  Log::Sink sink = StderrSink;
  LogLevel minimum = LogLevel::Debug;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  if (static_cast<int>(level) < static_cast<int>(s.minimum)) return;
  s.sink(level, text);
}

std::string Log::Line(std::string_view typeName, std::string_view message) {
  return fmt::format("[{0}] - {1}", typeName, message);
}

Log::Sink Log::SetSink(Sink sink) {
  auto& s = State();
  Sink previous = std::move(s.sink);
  // An empty sink becomes StderrSink, since Write calls the sink without checking it.
  s.sink = sink ? std::move(sink) : Sink(StderrSink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }
LogLevel Log::MinimumLevel() { return State().minimum; }

void DevLog::Write(std::string_view text) {
  if constexpr (Enabled()) Log::Debug(text);
}

LogCapture::LogCapture() : previousLevel_(Log::MinimumLevel()) {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
    entries_.push_back({level, std::string(text)});
  });
  Log::SetMinimumLevel(LogLevel::Debug);
}

// Restores what this capture found, so nested captures must end in reverse order of creation.
LogCapture::~LogCapture() {
  Log::SetSink(std::move(previous_));
  Log::SetMinimumLevel(previousLevel_);
}

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& e : entries_)
    if (e.text.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const auto& e : entries_)
    if (e.level == level && e.text.find(text) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  for (const auto& e : entries_) n += e.level == level;
  return n;
}

}  // namespace engine
