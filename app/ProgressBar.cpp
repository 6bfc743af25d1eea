/*
 * Keeps one stderr line up to date by returning to its start and writing it again. Whether a bar
 * is on screen is remembered, so that Print and the destructor erase only what was drawn.
 */
#include "app/ProgressBar.h"

#include <unistd.h>

#include <fmt/format.h>

namespace app {

namespace {
constexpr int kWidth = 30;
}

ProgressBar::ProgressBar(long total, When when)
    : total_(total), on_(total > 0 && (when == When::Always || (when == When::Auto && ::isatty(STDERR_FILENO)))) {}

ProgressBar::~ProgressBar() {
  // The sink set by TakeLog holds this object's pointer, so the earlier one goes back before the
  // object is gone.
  if (tookLog_) engine::Log::SetSink(std::move(previousSink_));
  if (!drawn_) return;
  fmt::print(stderr, "\r\033[K");
  std::fflush(stderr);
}

std::string ProgressBar::Line(long done, long total) {
  // 7 of 20 fills 7 * 30 / 20 = 10 marks; done must not exceed total.
  const long filled = total > 0 ? done * kWidth / total : 0;
  return fmt::format("[{}{}] {}/{} levels", std::string(static_cast<size_t>(filled), '#'),
                     std::string(static_cast<size_t>(kWidth - filled), '.'), done, total);
}

void ProgressBar::Print(std::string_view line) {
  fmt::print(stderr, "{}{}\n", drawn_ ? "\r\033[K" : "", line);
  if (drawn_) fmt::print(stderr, "{}", Line(done_, total_));
  std::fflush(stderr);
}

void ProgressBar::TakeLog() {
  if (!on_ || tookLog_) return;
  tookLog_ = true;
  previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
    const char* tag = level == engine::LogLevel::Warning ? "warning: " : level == engine::LogLevel::Error ? "error: " : "";
    Print(fmt::format("{}{}", tag, text));
  });
}

void ProgressBar::Advance() {
  ++done_;
  if (!on_) return;
  // No erase is needed, as the line never gets shorter while done grows.
  fmt::print(stderr, "\r{}", Line(done_, total_));
  std::fflush(stderr);
  drawn_ = true;
}

}  // namespace app
