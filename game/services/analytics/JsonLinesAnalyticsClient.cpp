/*
 * Opens the file at the first event rather than at construction, then writes and flushes line by
 * line.
 */
#include "game/services/analytics/JsonLinesAnalyticsClient.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Orvn {

JsonLinesAnalyticsClient::JsonLinesAnalyticsClient(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesAnalyticsClient::Record(const AnalyticsEvent& event) {
  if (failed_) return;
  if (!out_.is_open()) {
    std::error_code ignored;
    // An error here is ignored because the open below fails too if the folder is missing. Append
    // mode keeps the lines already there.
    std::filesystem::create_directories(file_.parent_path(), ignored);
    out_.open(file_, std::ios::app);
    if (!out_) {
      failed_ = true;
      engine::Log::Error(fmt::format("[JsonLinesAnalyticsClient] - cannot write analytics to {}", file_.string()));
      return;
    }
  }
  out_ << event.ToJson().dump() << '\n';
  out_.flush();
}

}  // namespace Orvn
