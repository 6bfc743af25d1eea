#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/UIRoot.h"
#include "game/core/SharedVariables.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/HeadlessRun.h"
#include "game/services/analytics/MemoryAnalyticsClient.h"

using Orvn::AnalyticsEvent;
using Orvn::AnalyticsEventKind;

namespace {

struct AnalyticsRunTest : testing::Test {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-analytics-" + std::to_string(::getpid()));
  Orvn::MemoryAnalyticsClient events;

  void SetUp() override { std::filesystem::remove_all(data); }
  void TearDown() override { std::filesystem::remove_all(data); }

  std::vector<Orvn::LevelRunResult> Play(Orvn::HeadlessRunOptions options, Orvn::IAnalyticsClient* client,
                                         double* gemsChange = nullptr) {
    Orvn::GameBootstrap boot({.dataDir = data, .remoteConfig = "none", .analytics = client});
    auto* gems = boot.registry().Find<Orvn::FloatVariable>("GemsBalance");
    const double before = gems ? gems->Value() : 0.0;
    Orvn::HeadlessRun run(boot, options);
    std::vector<Orvn::LevelRunResult> results;
    run.onLevel = [&](const Orvn::LevelRunResult& r) { results.push_back(r); };
    run.Run();
    EXPECT_TRUE(run.Error().empty()) << run.Error();
    if (gemsChange && gems) *gemsChange = gems->Value() - before;
    return results;
  }

  int Count(AnalyticsEventKind kind, const std::string& id, GAProgressionStatus status = GAProgressionStatus::Undefined) {
    int n = 0;
    for (const AnalyticsEvent& e : events.events)
      n += e.kind == kind && e.eventId == id && (kind != AnalyticsEventKind::Progression || e.status == status);
    return n;
  }
  int CountPrefix(const std::string& prefix) {
    int n = 0;
    for (const AnalyticsEvent& e : events.events) n += e.eventId.rfind(prefix, 0) == 0;
    return n;
  }
};

}  // namespace

// Completed levels: one start and one complete each, and the resource events of the gem
// currency add up to what the gem account gained.
TEST_F(AnalyticsRunTest, PlayedLevelsReportTheirProgressionAndEveryPayment) {
  double gained = 0.0;
  const auto results = Play({.from = 1, .to = 3}, &events, &gained);
  ASSERT_EQ(results.size(), 3u);
  for (const auto& r : results) {
    const std::string name = "Level_" + std::to_string(r.level);
    ASSERT_EQ(r.outcome, Orvn::LevelOutcome::Complete) << name;
    EXPECT_EQ(Count(AnalyticsEventKind::Progression, name, GAProgressionStatus::Start), 1) << name;
    EXPECT_EQ(Count(AnalyticsEventKind::Progression, name, GAProgressionStatus::Complete), 1) << name;
    EXPECT_EQ(Count(AnalyticsEventKind::Design, "Progression:Levels:Level_" + name + ":Complete"), 1) << name;
  }
  double reported = 0.0;
  int payments = 0;
  for (const AnalyticsEvent& e : events.events) {
    if (e.kind != AnalyticsEventKind::Resource || e.currency != "Gems") continue;
    reported += e.flow == GAResourceFlowType::Source ? e.amount : -e.amount;
    // The first start's daily gift is a reward; everything else here is a level's payout.
    if (e.itemType == "Reward") continue;
    ++payments;
    EXPECT_EQ(e.itemType, "LevelComplete");
  }
  EXPECT_GT(gained, 0.0);
  EXPECT_DOUBLE_EQ(reported, gained);
  EXPECT_EQ(payments, 3);  // one payout a level; the run's own gem count is no payment
}

// Deaths, revives and a declined revive: a design event per death with the segment, one
// per revive and the revive offer's own, and the level's fail.
TEST_F(AnalyticsRunTest, DeathsAndRevivesAreReportedWithTheirSegment) {
  const auto watched = Play({.from = 1, .to = 1, .bot = Orvn::BotStyle::Random, .watchRevives = true,
                             .maxFramesPerLevel = 60 * 60}, &events);
  ASSERT_EQ(watched.size(), 1u);
  const int deaths = static_cast<int>(watched[0].deaths.size());
  ASSERT_GT(deaths, 0);
  EXPECT_EQ(CountPrefix("ModulePerformance:Failed:"), deaths);
  EXPECT_EQ(CountPrefix("Progression:Failed:1"), deaths);
  EXPECT_EQ(CountPrefix("ModulePerformance:Revived:"), watched[0].revives);
  EXPECT_EQ(Count(AnalyticsEventKind::Design, "Rewarded:Gameplay:Revive:Watched"), watched[0].revives);
  for (const AnalyticsEvent& e : events.events)
    if (e.eventId.rfind("ModulePerformance:Failed:", 0) == 0) {
      EXPECT_NE(e.eventId, "ModulePerformance:Failed::1");  // the segment is named
    }

  events.events.clear();
  std::filesystem::remove_all(data);
  const auto declined = Play({.from = 1, .to = 1, .bot = Orvn::BotStyle::Idle}, &events);
  ASSERT_EQ(declined.size(), 1u);
  EXPECT_EQ(Count(AnalyticsEventKind::Progression, "Level_1", GAProgressionStatus::Fail), 1);
  EXPECT_EQ(Count(AnalyticsEventKind::Design, "Progression:Levels:Level_Level_1:Fail"), 1);
  EXPECT_EQ(Count(AnalyticsEventKind::Design, "Rewarded:Gameplay:Revive:Displayed"), 1);
  EXPECT_EQ(Count(AnalyticsEventKind::Design, "Rewarded:Gameplay:Revive:Watched"), 0);
}

// Without a client of its own the game appends one JSON object a line to the data folder.
TEST_F(AnalyticsRunTest, TheGameWritesItsEventsAsJsonLinesInTheDataFolder) {
  Play({.from = 1, .to = 1}, nullptr);
  std::ifstream in(data / "analytics.jsonl");
  ASSERT_TRUE(in) << "no analytics.jsonl";
  std::map<std::string, int> kinds;
  std::string line;
  while (std::getline(in, line)) {
    nlohmann::json j = nlohmann::json::parse(line);
    // The first start's daily gift pays its rewards too; counted apart from the level's payout.
    if (j.value("itemType", "") == "Reward") {
      ++kinds["reward"];
      continue;
    }
    kinds[j.at("kind").get<std::string>()]++;
    EXPECT_TRUE(j.contains("time") && j.contains("session")) << line;
    if (j["kind"] == "resource") {
      for (const char* f : {"flow", "currency", "amount", "itemType", "itemId"}) EXPECT_TRUE(j.contains(f)) << line;
    } else {
      EXPECT_TRUE(j.contains("event")) << line;
    }
  }
  EXPECT_EQ(kinds["progression"], 2);
  EXPECT_EQ(kinds["resource"], 1);
  EXPECT_GT(kinds["reward"], 0);
  EXPECT_GT(kinds["design"], 0);
}

// The pause screen's buttons as the player presses them mid-run.
TEST_F(AnalyticsRunTest, PausingAndResumingAreReported) {
  Orvn::GameBootstrap boot({.dataDir = data, .remoteConfig = "none", .analytics = &events});
  Orvn::HeadlessRun run(boot, {.from = 2, .to = 2});
  while (run.Step() && !(run.IsRiding() && run.HeroPercent() > 5.0)) {
  }
  engine::UIRoot* ui = engine::UIRoot::Main();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->Press("PauseButton"));
  run.Step();
  ASSERT_TRUE(ui->Press("ResumeButton"));
  run.Step();
  EXPECT_EQ(Count(AnalyticsEventKind::Design, "UI:Paused:None:2"), 1);
  EXPECT_EQ(Count(AnalyticsEventKind::Design, "UI:Paused:Resume:2"), 1);
}
