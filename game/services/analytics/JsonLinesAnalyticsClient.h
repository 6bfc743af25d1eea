#pragma once
// Appends every event to a file as one JSON object a line ("analytics.jsonl" in the data
// folder), flushed at once, so a developer can tail it while playing. A file that cannot
// be opened is said once in the log; the game goes on without it.
#include <filesystem>
#include <fstream>

#include "game/services/analytics/IAnalyticsClient.h"

namespace Orvn {

class JsonLinesAnalyticsClient final : public IAnalyticsClient {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit JsonLinesAnalyticsClient(std::filesystem::path file);
  JsonLinesAnalyticsClient(const JsonLinesAnalyticsClient&) = delete;
  JsonLinesAnalyticsClient& operator=(const JsonLinesAnalyticsClient&) = delete;

  void Record(const AnalyticsEvent& event) override;
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  std::ofstream out_;
  bool failed_ = false;
};

}  // namespace Orvn
