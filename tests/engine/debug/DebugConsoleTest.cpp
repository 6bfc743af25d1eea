/*
 * Checks how a console turns a typed line into a call of a registered handler. The fixture
 * registers commands whose handlers either store their argument in a fixture field or throw, so a
 * test sees both the returned CommandResult and what reached the handler. Failures show up in two
 * places, the result's message and the captured log, so a LogCapture is declared before the lines
 * whose output it must hold.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/debug/DebugConsole.h"

using namespace engine;

namespace {
struct DebugConsoleTest : testing::Test {
  DebugConsole console;
  // No test passes -1 to SetLevel, so finding -1 afterwards proves that this handler did not run.
  int level = -1;
  float seconds = 0;
  std::string language;
  void SetUp() override {
    console.Register("SetLevel", "Jumps to a level", {"level"}, [this](int l) { level = l; });
    console.Register("ExpireTournamentInSeconds", "Ends the tournament soon", {"seconds"},
                     [this](float s) { seconds = s; });
    console.Register("SetLanguage", "Switches the language", {"language"},
                     [this](const std::string& l) { language = l; });
    // Throws a plain runtime_error rather than CommandRefused, which makes it a command that
    // breaks, not one that refuses.
    console.Register("ForceException", "Raises an error", [] { throw std::runtime_error("test exception please ignore"); });
  }
};
}  // namespace

TEST_F(DebugConsoleTest, RunsCommandsWithTypedArguments) {
  EXPECT_TRUE(console.Run("SetLevel 12").ok);
  EXPECT_EQ(level, 12);
  EXPECT_TRUE(console.Run("  setlevel   -3 ").ok);  // names match in any case
  EXPECT_EQ(level, -3);
  EXPECT_TRUE(console.Run("ExpireTournamentInSeconds -2.5").ok);
  EXPECT_FLOAT_EQ(seconds, -2.5f);
  // The outer quotes keep the space inside one argument, and each \" inside them becomes a plain
  // quote.
  EXPECT_TRUE(console.Run(R"(SetLanguage "Brazilian \"Portuguese\"")").ok);
  EXPECT_EQ(language, "Brazilian \"Portuguese\"");

  const CommandInfo* info = console.Find("SetLevel");
  ASSERT_NE(info, nullptr);
  // Only the name "level" was registered; the "int" comes from the handler's parameter type.
  EXPECT_EQ(info->Usage(), "SetLevel <level:int>");
  // SetLevel was registered first, so this order is alphabetical and not the order of
  // registration.
  EXPECT_EQ(console.Complete("set"), (std::vector<std::string>{"SetLanguage", "SetLevel"}));
  CommandResult help = console.Run("help");
  EXPECT_NE(help.message.find("SetLevel <level:int> - Jumps to a level"), std::string::npos);
}

TEST_F(DebugConsoleTest, WrongLinesFailWithAMessageNamingTheFault) {
  LogCapture log;
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"", "No command given"},
      {"SetLevl 3", "Unknown command \"SetLevl\"; did you mean SetLanguage, SetLevel?"},
      {"SetLevel", "SetLevel takes 1 argument (level: int), got 0"},
      {"SetLevel 1 2", "got 2"},
      {"SetLevel abc", "SetLevel: argument \"level\" must be an int, got \"abc\""},
      {"SetLevel 1.5", "must be an int"},
      {"SetLevel 99999999999", "must be an int"},
      {"ExpireTournamentInSeconds nan", "must be a float"},
      {"SetLanguage \"Spanish", "Unterminated quote starting at column 13"},
      {"ForceException", "ForceException failed: test exception please ignore"},
  };
  for (const Case& c : cases) {
    CommandResult r = console.Run(c.line);
    EXPECT_FALSE(r.ok) << c.line;
    // Looks for a part of the message, so a case may give just the piece it cares about, such as
    // "got 2".
    EXPECT_NE(r.message.find(c.message), std::string::npos) << c.line << " -> " << r.message;
  }
  // Too many arguments, 1.5 and 99999999999 (beyond a 32-bit int) are all refused before the call,
  // not cut down to a usable value.
  EXPECT_EQ(level, -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "test exception please ignore"));
}

TEST_F(DebugConsoleTest, ReRegisteringReplacesTheCommand) {
  LogCapture log;
  int calls = 0;
  // Takes the same name as the fixture's command. A later run must raise calls and leave level at
  // -1, which shows that the old handler is gone and not called as well.
  console.Register("SetLevel", "Other", {"level"}, [&](int) { ++calls; });
  console.Run("SetLevel 4");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(level, -1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "registered again"));
  EXPECT_TRUE(console.Unregister("SETLEVEL"));
  EXPECT_FALSE(console.Has("SetLevel"));
}

TEST_F(DebugConsoleTest, TabCompletesTheCommandWordAsFarAsTheNamesAgree) {
  const std::pair<const char*, const char*> cases[] = {
      {"se", "SetL"},              // SetLanguage and SetLevel share "SetL"
      {"setle", "SetLevel "},      // one match: whole, ready for its argument
      {"  Expire", "ExpireTournamentInSeconds "},
      {"SetL", "SetL"},            // nothing more to add
      {"zz", "zz"},                // nothing matches: left as typed
      {"SetLevel 1", "SetLevel 1"},  // past the command word: arguments are not completed
      {"", ""},
  };
  // Completion also corrects case and drops leading spaces: "setle" becomes "SetLevel " and "
  // Expire" loses its indent.
  for (const auto& [typed, completed] : cases) EXPECT_EQ(console.CompleteLine(typed), completed) << typed;
}

TEST_F(DebugConsoleTest, ARefusalFailsTheLineWithoutReportingAnError) {
  LogCapture log;
  // CommandRefused lets a handler turn down a value that parsed well: -4 is a valid int, but the
  // handler rejects it. The console puts "SetKeys refused: " before the text and logs a warning
  // instead of an error.
  console.Register("SetKeys", "", {"balance"}, [](int b) {
    if (b < 0) throw CommandRefused("a balance cannot be negative, got " + std::to_string(b));
  });
  CommandResult r = console.Run("SetKeys -4");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "SetKeys refused: a balance cannot be negative, got -4");
  EXPECT_FALSE(log.Contains(LogLevel::Error, "negative"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "negative"));
}

// Both ok and refused are needed to tell the outcomes apart: a bad argument or unknown name sets
// refused, while an ordinary exception leaves both false.
TEST_F(DebugConsoleTest, OnlyACommandThatBreaksIsNotCountedAsRefused) {
  EXPECT_TRUE(console.Run("SetLevel x").refused);
  EXPECT_TRUE(console.Run("Nope").refused);
  CommandResult broke = console.Run("ForceException");
  EXPECT_FALSE(broke.ok);
  EXPECT_FALSE(broke.refused);
}
