/*
 * Checks both ways ParseScript can end. A good script comes back as a list of commands, each with
 * its file line number, its op, its cleaned text and the words after the command name. A bad one
 * ends in a ScriptError that holds the line number, the line's text and a message. Nothing is
 * executed here, so these tests need no running game.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/script/ScriptLine.h"

using Orvn::ParseScript;
using Orvn::ScriptError;
using Orvn::ScriptOp;

// Comments and blank lines are skipped but counted, so every command keeps its file line.
TEST(ScriptLine, ReadsCommandsWithTheirLineNumbers) {
  // The adjacent literals join into one ten-line text whose last line has no newline, so the end
  // of the text must also end a command. Two of the ten lines hold no command, which leaves eight.
  const auto lines = ParseScript(
      "# a player's first level\n"
      "\n"
      "frames 10   # the splash\r\n"
      "  press   Accept\n"
      "expect balance Gems >= 12\n"
      "wait until label GemBalance > 0\n"
      "wait until not screen PauseNotification\n"
      "let won = var SessionGemsBalance\n"
      "clock 2027-02-14 19:59\n"
      "crash");
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].number, 3);
  // The trailing comment, the spaces before it and the carriage return are all gone from the kept
  // text.
  EXPECT_EQ(lines[0].text, "frames 10");
  EXPECT_EQ(lines[1].op, ScriptOp::Press);
  EXPECT_EQ(lines[1].words, std::vector<std::string>{"Accept"});
  EXPECT_EQ(lines[2].words, (std::vector<std::string>{"balance", "Gems", ">=", "12"}));
  EXPECT_EQ(lines[3].op, ScriptOp::Wait);
  EXPECT_EQ(lines[4].words, (std::vector<std::string>{"until", "not", "screen", "PauseNotification"}));
  EXPECT_EQ(lines[7].op, ScriptOp::Crash);
  EXPECT_EQ(lines[7].number, 10);
}

// A bad line stops the script before anything runs, naming the line and what is wrong.
TEST(ScriptLine, RejectsBadLinesNamingThem) {
  const struct {
    const char* line;
    // A fragment the message has to contain, not the whole message.
    const char* why;
  } cases[] = {
      {"jump 3", "no command \"jump\""},
      {"frames ten", "not a count of frames"},
      {"frames -1", "not a count of frames"},
      {"frames 5184001", "not a count of frames (0 to 5184000)"},
      {"wait", "expected: wait SECONDS"},
      {"wait until balance Gems", "expected: wait until"},
      {"wait until screen", "expected: wait until"},
      {"press", "expected: press NAME"},
      {"press A B", "expected: press NAME"},
      {"drag left", "not a number of pixels"},
      {"release now", "the command alone"},
      {"key tab", "escape, enter, space, left or right"},
      {"key", "expected: key"},
      {"tap 20", "expected: tap X Y"},
      {"tap left 20", "not a number"},
      {"play expert", "skilled, novice, idle or random"},
      {"play skilled 0", "not a number of seconds"},
      {"clock tomorrow", "neither a shift"},
      {"clock +1y", "neither a shift"},
      {"shot picture.jpg", "must end in .png"},
      {"print", "expected: print SUBJECT"},
      {"print balance", "not something to print"},
      {"expect balance Gems 120", "expected an operator"},
      {"expect balance Gems =", "expected an operator"},
      {"expect nonsense = 1", "expected: expect SUBJECT OP VALUE"},
      {"expect not balance Gems = 1", "expect not screen NAME"},
      {"let x balance Gems", "let NAME = SUBJECT"},
      {"restart please", "the command alone"},
      {"ads", "expected: ads OUTCOME"},
      {"ads watch skip", "not \"skip\""},
      {"deposit Gems", "expected: deposit CURRENCY AMOUNT"},
      {"deposit Gems -5", "not an amount above 0"},
      {"unlock", "expected: unlock KEY"},
      {"wipe all", "the command alone"},
      {"store", "expected: store ok|fail"},
      {"store ok maybe", "not \"maybe\""},
      {"ads watch twice", "not \"twice\""},
  };
  for (const auto& c : cases) {
    try {
      ParseScript(std::string("frames 1\n# fine so far\n") + c.line + "\nframes 1\n");
      // Reached only when ParseScript returns without throwing.
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.Line(), 3) << c.line;
      EXPECT_EQ(e.Text(), c.line);
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << c.line << ": " << e.what();
    }
  }
}
