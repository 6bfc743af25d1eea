#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/time/WallClock.h"
#include "game/core/ClockText.h"
#include "game/scenes/GameBootstrap.h"
#include "game/script/ScriptLine.h"
#include "game/script/ScriptRunner.h"

namespace {

// Runs script text on the real game over a fresh data folder, the clock pinned.
struct ScriptRunnerTest : testing::Test {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-script-" + std::to_string(::getpid()));
  std::string out, err;
  int boots = 0;

  void SetUp() override {
    std::filesystem::remove_all(data);
    engine::WallClock::StartAt(*Orvn::ParseClockInstant("2027-02-14T10:00:00"));
  }
  void TearDown() override {
    std::filesystem::remove_all(data);
    engine::WallClock::UseSystem();
  }

  static std::string Read(std::FILE* f) {
    std::string text(static_cast<size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    return text;
  }

  int Run(const std::string& script) {
    std::FILE* o = std::tmpfile();
    std::FILE* e = std::tmpfile();
    int code = -1;
    {
      Orvn::ScriptRunner runner({.name = "test.skl",
                                 .boot =
                                     [this] {
                                       ++boots;
                                       return std::make_unique<Orvn::GameBootstrap>(
                                           Orvn::BootOptions{.dataDir = data, .remoteConfig = "none"});
                                     },
                                 .out = o,
                                 .err = e});
      code = runner.Run(Orvn::ParseScript(script));
    }
    out = Read(o);
    err = Read(e);
    return code;
  }
};

}  // namespace

// The first line that does not hold ends the run; the report names its line and what is so.
TEST_F(ScriptRunnerTest, StopsAtTheFirstFailingLineNamingIt) {
  const struct {
    const char* script;
    const char* report;
  } cases[] = {
      {"frames 10\n\nexpect screen MainMenu\nprint state\n",
       "test.skl:3: expect screen MainMenu: \"MainMenu\" is not showing (showing: PrivacyConsent)\n"},
      {"frames 10\npress PlayButton\n", "test.skl:2: press PlayButton: there is no active \"PlayButton\" on screen"},
      {"frames 10\npress Accept\nframes 5\nexpect balance Gems != 0\n",
       "test.skl:4: expect balance Gems != 0: balance Gems is 0, not != 0\n"},
      {"frames 1\nprint balance Rubies\n", "test.skl:2: print balance Rubies: there is no currency \"Rubies\""},
      {"frames 10\nexpect state > 3\n", "expect state > 3: state is \"Load Level\", and > compares numbers only"},
      {"expect var CurrentLevel = $level\n", "nothing was kept as \"$level\""},
      // A shift the parser takes can still carry the clock past the last date the game holds.
      {"clock +3000000d\nprint state\n", "test.skl:1: clock +3000000d: the clock cannot move +3000000d past the dates"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    std::filesystem::remove_all(data);
    EXPECT_EQ(Run(c.script), 1);
    EXPECT_NE(err.find(c.report), std::string::npos) << err;
    EXPECT_EQ(out.find("state ="), std::string::npos) << "a line after the failure ran";
  }
}

// The game clock advances with frames only, is moved either way by the script, and keeps
// its time across a restart and a crash (they end the game, not the day).
TEST_F(ScriptRunnerTest, TheClockFollowsGameTimeAndTheScript) {
  ASSERT_EQ(Run("expect clock = 2027-02-14T10:00:00\n"
                "wait 90\n"
                "expect clock = 2027-02-14T10:01:30\n"
                "clock +1d\n"
                "expect clock = 2027-02-15T10:01:30\n"
                "clock -2h\n"
                "expect clock = 2027-02-15T08:01:30\n"
                "restart\n"
                "expect clock = 2027-02-15T08:01:30\n"
                "clock 2026-12-31T23:59:00\n"
                "crash\n"
                "wait 60\n"
                "print clock\n"),
            0)
      << err;
  EXPECT_EQ(out, "clock = 2027-01-01T00:00:00\n");
  EXPECT_EQ(boots, 3);
}

// Values kept with let compare later; print shows what is read, one line each.
TEST_F(ScriptRunnerTest, PrintsAndKeepsValuesOfTheRunningGame) {
  ASSERT_EQ(Run("frames 10\n"
                "press Accept\n"
                "frames 5\n"
                "print screen\n"
                "print balances\n"
                "print CurrentLevel\n"
                "print pref privacy.consentAccepted\n"
                "print pref no.such.key\n"
                "print item Skates_Common_SingleWheel_01 IsPurchased\n"
                "let level = var CurrentLevel\n"
                "restart\n"
                "frames 10\n"
                "expect var CurrentLevel = $level\n"
                "expect screen MainMenu\n"
                "expect not screen PrivacyConsent\n"),
            0)
      << err;
  // The VIP offer pops over the menu at the first start.
  EXPECT_EQ(out,
            "screen = MainMenu, DailyReward\n"
            "balances = Gems 0, Emeralds 0, Keys 0, Hearts 0, Tickets 0\n"
            "CurrentLevel = 1\n"
            "pref privacy.consentAccepted = 1\n"
            "pref no.such.key = (none)\n"
            "item Skates_Common_SingleWheel_01 IsPurchased = true\n");
}
