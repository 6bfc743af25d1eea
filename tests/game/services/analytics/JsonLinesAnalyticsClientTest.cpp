/*
 * These tests check the analytics client that writes events to a file, by reading the lines back
 * as JSON and by giving it a path it cannot open.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/services/analytics/JsonLinesAnalyticsClient.h"

using Orvn::AnalyticsEvent;
using Orvn::AnalyticsEventKind;

struct JsonLinesAnalyticsClientTest : testing::Test {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("skateline-jsonl-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::remove_all(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

// Appends across clients (a restart keeps the earlier lines), one object a line.
TEST_F(JsonLinesAnalyticsClientTest, AppendsOneObjectALineAcrossRuns) {
  const auto file = dir / "analytics.jsonl";
  {
    // Each client lives in its own block, so the first is destroyed before the second opens the
    // same file, as happens across a restart.
    Orvn::JsonLinesAnalyticsClient client(file);
    client.Record({.kind = AnalyticsEventKind::Design, .eventId = "A:B", .value = 0.5f, .gameTime = 1.5, .session = 2});
  }
  {
    Orvn::JsonLinesAnalyticsClient client(file);
    client.Record({.kind = AnalyticsEventKind::Resource, .flow = GAResourceFlowType::Sink, .currency = "Gems",
                   .amount = 30, .itemType = "UnlockRandom", .itemId = "Skins", .session = 3});
  }
  std::ifstream in(file);
  std::string first, second, extra;
  ASSERT_TRUE(std::getline(in, first) && std::getline(in, second));
  // The third read must fail, which shows that two records made exactly two lines.
  EXPECT_FALSE(std::getline(in, extra));
  // Comparing parsed objects ignores key order and spacing, but an extra or missing key still
  // fails. The second record sets no game time and is expected to write 0.0.
  EXPECT_EQ(nlohmann::json::parse(first),
            nlohmann::json::parse(R"({"kind":"design","event":"A:B","value":0.5,"time":1.5,"session":2})"));
  EXPECT_EQ(nlohmann::json::parse(second),
            nlohmann::json::parse(R"({"kind":"resource","flow":"Sink","currency":"Gems","amount":30.0,
                                      "itemType":"UnlockRandom","itemId":"Skins","time":0.0,"session":3})"));
}

// A regular file takes the place of the parent folder, so the log cannot be created under it. Two
// records must still produce a single error, and that error names the path.
TEST_F(JsonLinesAnalyticsClientTest, AnUnwritableFileIsSaidOnceAndTheGameGoesOn) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "blocker") << "a file where a folder should be";
  engine::LogCapture log;
  Orvn::JsonLinesAnalyticsClient client(dir / "blocker" / "analytics.jsonl");
  client.Record({.eventId = "A"});
  client.Record({.eventId = "B"});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("blocker"));
}
