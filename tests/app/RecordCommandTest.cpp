/*
 * Runs the program's `record` command and checks its exit code, its output and the files it
 * leaves. Each test works in an empty folder under the system's temporary folder, hands paths
 * inside it to the command and reads the results back. The first test sets the records beside the
 * rows `sim` prints for the same levels, matched by level number. The others search a data folder
 * for record text, count the pictures made from the templates, and expect exit code 2 with a
 * telling message for bad arguments.
 */
#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"

namespace fs = std::filesystem;

namespace {

// The process id in the folder name keeps test processes that run side by side apart. Tests within
// one process share the path, so SetUp clears whatever an interrupted run left there before it
// makes the folder.
struct RecordCommand : testing::Test {
  void SetUp() override {
    root = fs::temp_directory_path() / ("skateline-record-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

// A file that cannot be opened gives empty text, which parse() refuses with an exception, so the
// test fails here instead of going on with an empty document.
nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

}  // namespace

// One record per level, written by the recorder from the ride; its seconds per kind are sim's
// within a frame per segment (two measures of one ride: the timer's game time from entering a
// segment to leaving it, and sim's frames counted on the segment the hero is on).
TEST_F(RecordCommand, RecordsEachLevelAndItsSecondsAgreeWithSim) {
  const fs::path out = root / "r.json";
  const ProgramRun record = RunSkateline("--remote-config none record --from 1 --to 14 --jobs 3 --out '" + out.string() + "'");
  ASSERT_EQ(record.code, 0) << record.err;
  const ProgramRun sim = RunSkateline("--remote-config none sim --from 1 --to 14 --jobs 3 --json");
  ASSERT_EQ(sim.code, 0) << sim.err;
  std::map<int, nlohmann::json> simRows;
  std::istringstream lines(sim.out);
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json row = nlohmann::json::parse(line);
    // Keyed by level number, so the comparison does not depend on the order in which the jobs
    // finish. at() below throws when sim has no row for a recorded level.
    simRows[row["level"].get<int>()] = row;
  }
  const nlohmann::json file = ReadJson(out);
  ASSERT_EQ(file["levels"].size(), 14u);
  std::set<std::string> featuresSeen;
  for (const nlohmann::json& level : file["levels"]) {
    const int n = level["level"].get<int>();
    SCOPED_TRACE("level " + std::to_string(n));
    const nlohmann::json& s = simRows.at(n);
    EXPECT_EQ(level["key"], "Level-" + std::to_string(n));
    EXPECT_EQ(level["LevelType"], s["type"]);
    EXPECT_EQ(level["outcome"], s["outcome"]);
    EXPECT_GE(level["GemsSourced"].get<int>(), s["gemsOffered"].get<int>());
    for (const char* f : {"Boosts", "Corners", "Loops", "Rails", "Ramps", "Slopes"}) {
      ASSERT_TRUE(level.contains(f)) << f;
      if (level[f] == "x") featuresSeen.insert(f);
    }
    // Every segment between the first and the finish is a module, by its template.
    const nlohmann::json& segments = level["segments"];
    ASSERT_GE(segments.size(), 3u);
    // m outlives the loop because its end value names the first field that must be absent. With 5
    // segments, Module01 to Module04 match segments 1 to 4 and Module05 must not exist; segment 0
    // has no module field.
    size_t m = 1;
    for (; m < segments.size(); ++m) {
      const std::string field = fmt::format("Module{:02}", m);
      ASSERT_TRUE(level.contains(field)) << field;
      EXPECT_EQ(level[field], segments[m]["template"]) << field;
    }
    EXPECT_FALSE(level.contains(fmt::format("Module{:02}", m)));
    double sum = 0;
    // Number of segments and their summed seconds, by kind. The count sets the tolerance further
    // down.
    std::map<std::string, std::pair<int, double>> kinds;
    for (const auto& seg : segments) {
      sum += seg["seconds"].get<double>();
      auto& k = kinds[seg["kind"].get<std::string>()];
      ++k.first;
      k.second += seg["seconds"].get<double>();
    }
    // The length is stored as text. Each segment may add 0.01 s of rounding, so 12 segments allow
    // a difference of 0.12 s.
    EXPECT_NEAR(std::stod(level["LevelLength"].get<std::string>()), sum, 0.01 * segments.size());
    for (const auto& [kind, k] : kinds) {
      ASSERT_TRUE(s["kindSeconds"].contains(kind)) << kind;
      // One frame at 60 per second for each segment of the kind, plus 0.002 s: three segments
      // allow 0.052 s.
      EXPECT_NEAR(s["kindSeconds"][kind].get<double>(), k.second, k.first / 60.0 + 0.002) << kind;
    }
  }
  // The records cover features that arrive by level 14.
  EXPECT_TRUE(featuresSeen.count("Rails"));
  EXPECT_TRUE(featuresSeen.count("Corners"));
  EXPECT_TRUE(featuresSeen.count("Boosts"));
  // Seconds per kind over the levels, and each template's last ride.
  ASSERT_TRUE(file["kinds"].is_object());
  EXPECT_FALSE(file["kinds"].empty());
  for (const auto& [kind, k] : file["kinds"].items()) EXPECT_GT(k["seconds"].get<double>(), 0.0) << kind;
  ASSERT_FALSE(file["templates"].empty());
  EXPECT_TRUE(file["templates"][0].contains("SegmentName"));
}

// The records are the tool's own file: a player's saved game is left as it was.
TEST_F(RecordCommand, NeverWritesIntoTheSavedGame) {
  const fs::path data = root / "data";
  const ProgramRun r = RunSkateline("--remote-config none --data-dir '" + data.string() + "' record --from 3 --to 3 --jobs 1");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"Level-3\""), std::string::npos);  // without --out, on stdout
  // The iterator throws if the folder does not exist, so the run must have created it for this
  // check to pass.
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("Level-3"), std::string::npos) << entry.path();
    EXPECT_EQ(text.str().find("GemsSourced"), std::string::npos) << entry.path();
  }
}

TEST_F(RecordCommand, PicturesEveryTemplateAndASheetOfThem) {
  const fs::path dir = root / "pictures";
  // The offscreen and dummy drivers let SDL draw and play without a display or a sound device.
  const ProgramRun r = RunSkateline("--remote-config none record --templates --size 96x72 --out '" + dir.string() + "'", false,
                                    "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(r.code, 0) << r.err;
  // A set, because a template listed under several kinds still has one picture, and the exact
  // count below would be wrong with duplicates.
  std::set<std::string> templates;
  const nlohmann::json catalogue = ReadJson(engine::AssetRegistry::DefaultContentDir() / "catalogue/kinds.json");
  for (const auto& kind : catalogue["kinds"])
    for (const auto& t : kind["segmentRepresentations"]) templates.insert(t["template"].get<std::string>());
  ASSERT_FALSE(templates.empty());
  for (const std::string& t : templates) EXPECT_TRUE(fs::is_regular_file(dir / (t + ".png"))) << t;
  EXPECT_TRUE(fs::is_regular_file(dir / "contact-sheet.png"));
  size_t pictures = 0;
  for (const auto& entry : fs::directory_iterator(dir)) pictures += entry.path().extension() == ".png";
  // One picture per template plus the contact sheet, so a stray .png fails the test just as a lost
  // one does.
  EXPECT_EQ(pictures, templates.size() + 1);
}

TEST_F(RecordCommand, RefusesWhatItCannotDo) {
  // Arguments and a part of the message they must bring. The last case gives --out, so that its
  // refusal can only be about the level range.
  const std::pair<std::string, std::string> cases[] = {
      {"record", "give --from A --to B"},
      {"record --from 0 --to 3", "--from must be a level"},
      {"record --from 4 --to 2", "--to (2) must not be less than --from (4)"},
      {"record --from 1 --to 2 --bot lazy", "--bot must be"},
      {"record --from 1 --to 2 --out /no/such/folder/r.json", "cannot write --out"},
      {"record --templates", "--templates needs --out DIR"},
      {"record --templates --from 1 --to 2 --out x", "takes no --from or --to"},
  };
  for (const auto& [args, message] : cases) {
    const ProgramRun r = RunSkateline("--remote-config none " + args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.err.find(message), std::string::npos) << args << ": " << r.err;
  }
}
