#pragma once
// A bar of levels played, drawn on one line of stderr (redrawn in place), for a person
// watching a long run at a terminal. Nothing is drawn when it is off; stdout never sees it.
// While it is drawn, other lines for stderr (the game's log) go through Print, which puts
// them above the bar instead of through it.
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace app {

class ProgressBar {
 public:
  enum class When { Auto, Always, Never };  // Auto: when stderr is a terminal

  ProgressBar(long total, When when);
  // Clears the bar's line.
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  bool IsOn() const { return on_; }
  // One more level played.
  void Advance();
  // Writes a line (without its newline) to stderr above the bar.
  void Print(std::string_view line);

  // While the bar is drawn, the game's log lines go above it (tagged "warning: " or "error: ")
  // until the bar is gone; the log's own sink comes back then.
  void TakeLog();

  // The line drawn for `done` of `total` (without the carriage return).
  static std::string Line(long done, long total);

 private:
  long total_;
  long done_ = 0;
  bool on_;
  bool drawn_ = false;
  bool tookLog_ = false;
  engine::Log::Sink previousSink_;
};

}  // namespace app
