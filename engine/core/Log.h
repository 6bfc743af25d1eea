#pragma once
// Logging: debug, warning and error lines through replaceable sinks.
// Tests capture lines with LogCapture; the default sink writes to stderr.
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <typename... A>
  static void Debugf(fmt::format_string<A...> f, A&&... a) { Debug(fmt::format(f, std::forward<A>(a)...)); }
  template <typename... A>
  static void Warningf(fmt::format_string<A...> f, A&&... a) { Warning(fmt::format(f, std::forward<A>(a)...)); }
  template <typename... A>
  static void Errorf(fmt::format_string<A...> f, A&&... a) { Error(fmt::format(f, std::forward<A>(a)...)); }

  // The component line form: "[{0}] - {1}" with the type name and the message.
  static std::string Line(std::string_view typeName, std::string_view message);

  // Replaces the sink; returns the previous one. An empty sink restores stderr output.
  static Sink SetSink(Sink sink);
  // Lines below this level are dropped before reaching the sink (default: Debug shown).
  static void SetMinimumLevel(LogLevel level);
  static LogLevel MinimumLevel();
};

// The development-only hook some components compose diagnostics for.
// It writes nothing in a shipped build.
class DevLog {
 public:
  static void Write(std::string_view text);
  static constexpr bool Enabled() {
#ifdef SKATELINE_SHIPPING
    return false;
#else
    return true;
#endif
  }
};

// Collects every line written while alive (and still forwards nothing to stderr).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  size_t Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  Log::Sink previous_;
  LogLevel previousLevel_;
};

}  // namespace engine
