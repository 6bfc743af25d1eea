// The program as a tester runs it on the shipped content: a plain run is quiet, the
// content's tuning changes the ride, and the level listing is the level the game builds.
#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::vector<nlohmann::json> JsonLines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  size_t start = 0;
  for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(nlohmann::json::parse(out.substr(start, end - start)));
  return lines;
}

// A scratch data folder, and a content copy on demand, removed afterwards.
struct Scratch {
  fs::path root = fs::temp_directory_path() / ("skateline-shipped-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
  Scratch() {
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~Scratch() { fs::remove_all(root); }
  std::string Data(const std::string& name) const { return "--data-dir '" + (root / name).string() + "' "; }
  // A copy of the shipped content with `from` replaced by `to` in one file.
  std::string ContentWith(const std::string& file, const std::string& from, const std::string& to) const {
    const fs::path content = root / "content";
    fs::remove_all(content);
    fs::copy(fs::path(SKATELINE_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    std::ifstream in(content / file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << file << " holds no " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    std::ofstream(content / file) << text;
    return "--content '" + content.string() + "' ";
  }
};

std::vector<double> Seconds(const ProgramRun& r) {
  std::vector<double> seconds;
  for (const nlohmann::json& level : JsonLines(r.out)) seconds.push_back(level.at("seconds").get<double>());
  return seconds;
}

}  // namespace

// Forty levels on the shipped content and remote values: every one completed, each world's
// later levels ridden faster for their length than the first ones, and not a line on stderr
// (every sound the game plays is in content, the bot presses only what shows, development
// lines stay in the debug log). --verbose shows those.
TEST(ShippedGame, APlainSimIsQuietAndLaterLevelsAreFaster) {
  Scratch s;
  const ProgramRun r = RunSkateline(s.Data("a") + "sim --from 1 --to 40 --json");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<nlohmann::json> levels = JsonLines(r.out);
  ASSERT_EQ(levels.size(), 40u);
  for (const nlohmann::json& level : levels) EXPECT_EQ(level.at("outcome"), "complete") << level.dump();
  const std::vector<nlohmann::json> paths = JsonLines(RunSkateline("levels --from 1 --to 40 --load --json").out);
  ASSERT_EQ(paths.size(), 40u);
  // Seconds per 100 units of path, over the first and the last ten levels.
  auto pace = [&](size_t from) {
    double sum = 0.0;
    for (size_t i = from; i < from + 10; ++i)
      sum += levels[i].at("seconds").get<double>() / paths[i].at("pathLength").get<double>() * 100.0;
    return sum / 10.0;
  };
  EXPECT_LT(pace(30), pace(0) * 0.9) << pace(0) << " then " << pace(30);

  const ProgramRun quiet = RunSkateline(s.Data("b") + "sim --frames 10");
  const ProgramRun verbose = RunSkateline(s.Data("c") + "--verbose sim --frames 10");
  EXPECT_EQ(quiet.err, "");
  EXPECT_NE(verbose.err.find("First Scene Loaded"), std::string::npos) << verbose.err;
}

// The hero's motor settings and the level speed step are read by the game: a content copy
// with another value rides the same levels in other times.
TEST(ShippedGame, MotorSettingsAndSpeedStepChangeTheRide) {
  Scratch s;
  const std::string args = "--remote-config none " + s.Data("shipped") + "sim --from 1 --to 3 --json";
  const std::vector<double> shipped = Seconds(RunSkateline(args));
  ASSERT_EQ(shipped.size(), 3u);
  struct Case {
    const char *file, *from, *to;
  };
  for (const Case& c : {Case{"Settings/GameSettings.assets.json", "\"speedIncreaseFactor\": 10", "\"speedIncreaseFactor\": 2"},
                        Case{"hero/speed.assets.json", "\"minSpeed\": 15", "\"minSpeed\": 17"}}) {
    SCOPED_TRACE(c.to);
    const std::string content = s.ContentWith(c.file, c.from, c.to);
    const ProgramRun r = RunSkateline(content + "--remote-config none " + s.Data(c.to) + "sim --from 1 --to 3 --json");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<double> changed = Seconds(r);
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_NE(changed, shipped);
    // A faster step ends the level sooner.
    if (std::string(c.file) == "hero/speed.assets.json") {
      for (size_t i = 0; i < 3; ++i) EXPECT_LT(changed[i], shipped[i]) << "level " << i + 1;
    }
  }
}

// The listing replays every draw the level's randomizer gives, the gem builders' too, and
// draws the body with the sequence the loader uses (the slot's short one when shorter levels
// are switched on), so it names the kinds and templates of the levels as they load.
TEST(ShippedGame, LevelListingEqualsTheLoadedLevels) {
  Scratch s;
  const std::string shorter = (s.root / "shorter.json").string();
  std::ofstream(shorter) << R"({"B_EOLM_NEW_AND_SHORTER_LEVEL_LENGTH": true})";
  struct Case {
    std::string remote;
    size_t levels;
  };
  for (const Case& c : {Case{"none", 300}, Case{"'" + shorter + "'", 60}}) {
    SCOPED_TRACE(c.remote);
    const std::string args = "--remote-config " + c.remote + " levels --from 1 --to " + std::to_string(c.levels) + " --json";
    const ProgramRun listed = RunSkateline(args);
    const ProgramRun loaded = RunSkateline(args + " --load");
    ASSERT_EQ(listed.code, 0) << listed.err;
    ASSERT_EQ(loaded.code, 0) << loaded.err;
    EXPECT_EQ(loaded.err, "");
    const std::vector<nlohmann::json> a = JsonLines(listed.out), b = JsonLines(loaded.out);
    ASSERT_EQ(a.size(), c.levels);
    ASSERT_EQ(b.size(), c.levels);
    for (size_t i = 0; i < a.size(); ++i) {
      ASSERT_EQ(a[i].at("level"), b[i].at("level"));
      EXPECT_EQ(a[i].at("length"), b[i].at("length")) << "level " << i + 1;
      EXPECT_EQ(a[i].at("kinds"), b[i].at("kinds")) << "level " << i + 1;
      EXPECT_EQ(a[i].at("templates"), b[i].at("templates")) << "level " << i + 1;
    }
  }
}
