/*
 * Runs the program's `shop` command several times on one data folder and checks that unlocking and
 * equipping last from run to run. Every step is a run of its own, so the state passes between
 * steps only through that folder. Names the shop does not know must end with exit code 2 and be
 * repeated in the message.
 */
#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct ShopCommand : testing::Test {
  // The folder is only removed, so each test begins as a player with no saved state.
  void SetUp() override { fs::remove_all(data); }
  void TearDown() override { fs::remove_all(data); }
  ProgramRun Run(const std::string& args) const {
    return RunSkateline("--remote-config none --data-dir '" + data.string() + "' shop " + args);
  }
  // The JSON line `shop list --json` prints for `key`.
  std::string Line(const std::string& key) const {
    // The quotes around the key make it match as a whole, not as the start of a longer one. An
    // unknown key gives an empty string, on which the callers' searches fail.
    std::istringstream lines(Run("list --json").out);
    for (std::string line; std::getline(lines, line);)
      if (line.find("\"key\":\"" + key + "\"") != std::string::npos) return line;
    return {};
  }
  const fs::path data = fs::temp_directory_path() / ("skateline-shop-cmd-" + std::to_string(::getpid()));
};

}  // namespace

// What the command changes is the player's saved state: the next run (the game's too) sees it.
TEST_F(ShopCommand, UnlockAndEquipAreKeptInTheDataFolder) {
  ProgramRun r = Run("list --json");
  ASSERT_EQ(r.code, 0) << r.err;
  // One line per item, so this number has to change along with the items listed.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 89);
  EXPECT_NE(Line("Character_Kira").find("\"owned\":true,\"new\":false,\"equipped\":true"), std::string::npos);

  // Equipping comes before unlocking on purpose, to show that an item not owned is refused with 1.
  r = Run("equip Skates_Rare_Tiger");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("not owned"), std::string::npos) << r.err;
  r = Run("unlock Skates_Rare_Tiger");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(Line("Skates_Rare_Tiger").find("\"owned\":true,\"new\":true,\"equipped\":false"), std::string::npos);
  ASSERT_EQ(Run("equip Skates_Rare_Tiger").code, 0);
  // Equipping also clears the "new" mark that unlocking set.
  EXPECT_NE(Line("Skates_Rare_Tiger").find("\"new\":false,\"equipped\":true"), std::string::npos);
  // The skates worn before are still owned but no longer equipped.
  EXPECT_NE(Line("Skates_Common_SingleWheel_01").find("\"owned\":true,\"new\":false,\"equipped\":false"), std::string::npos);
}

TEST_F(ShopCommand, NamesWhatItCannotFind) {
  for (const char* args : {"unlock Skates_Nowhere", "equip Character_Nobody", "list --category hats"}) {
    const ProgramRun r = Run(args);
    EXPECT_EQ(r.code, 2) << args;
    // The last word of the arguments is the wrong name: "list --category hats" gives "hats".
    const std::string named = std::string(args).substr(std::string(args).rfind(' ') + 1);
    EXPECT_NE(r.err.find(named), std::string::npos) << args << ": " << r.err;
  }
  const ProgramRun shot = RunSkateline("--remote-config none shot --level 1 --at 5 --wear Skates_Nowhere --out x.png", false,
                                       "SDL_VIDEODRIVER=offscreen");
  EXPECT_EQ(shot.code, 2);
  EXPECT_NE(shot.err.find("Skates_Nowhere"), std::string::npos) << shot.err;
}
