// Content that acts: one value changed in a copy of the content changes the picture the game
// draws, and the same moment drawn twice gives the same bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, so pictures can be compared exactly. A file
// that cannot be opened gives an empty string, which the callers treat as "no picture" or "text
// not found".
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A copy of the shipped content and a data folder of its own, removed afterwards.
struct ContentCopy {
  // The process id keeps test programs that run side by side apart. Within one process every copy
  // gets this same path, so only one may be alive at a time: a second would wipe the first one's
  // folder. `content` is built from `root` and has to stay declared after it.
  fs::path root = fs::temp_directory_path() / ("skateline-knobs-" + std::to_string(::getpid()));
  fs::path content = root / "content";
  ContentCopy() {
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(SKATELINE_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  }
  ~ContentCopy() { fs::remove_all(root); }

  // Replaces the first `from` in the file; false when the file does not hold it.
  bool Replace(const std::string& file, const std::string& from, const std::string& to) const {
    std::string text = ReadFile(content / file);
    // The search is over raw text, not parsed JSON: spaces and line breaks in `from` have to match
    // the file exactly.
    const size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    // Opening for output empties the file first, so a shorter text leaves no old tail. The
    // temporary stream closes at the end of the statement, so the program started next reads the
    // whole new text.
    std::ofstream(content / file, std::ios::binary) << text;
    return true;
  }

  // The bytes of `skateline shot ARGS` over this content and a fresh data folder.
  std::string Shot(const std::string& args, const std::string& name) const {
    // `name` keeps the runs of one copy apart: "before" uses data-before and before.png, "after"
    // uses data-after and after.png.
    const fs::path data = root / ("data-" + name), out = root / (name + ".png");
    // Progress saved by an earlier run of the same name would otherwise carry into this one and
    // change the result.
    fs::remove_all(data);
    // The remote config is the copy's own file, so rows can change its switches like any other
    // content. The shell expands ${ASAN_OPTIONS}, which appends detect_leaks=0 to the options
    // already set instead of replacing them. The two SDL drivers let the game run without a
    // display or a sound device.
    const ProgramRun r = RunSkateline(
        "--content '" + content.string() + "' --remote-config '" + (content / "remote-config.json").string() +
            "' --data-dir '" + data.string() + "' shot --size 180x320 " + args + " --out '" + out.string() + "'",
        false, "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    // ASSERT_EQ needs a function returning void, so a failed run is recorded here and the test
    // goes on. Callers check the first picture for being empty.
    EXPECT_EQ(r.code, 0) << args << "\n" << r.err;
    return ReadFile(out);
  }

  // What `skateline sim ARGS` prints over this content and a fresh data folder.
  std::string Sim(const std::string& args, const std::string& name) const {
    const fs::path data = root / ("data-" + name);
    fs::remove_all(data);
    // Callers compare the whole of stdout as text. Stderr is collected separately and shown only
    // when the run fails.
    const ProgramRun r = RunSkateline(
        "--content '" + content.string() + "' --remote-config '" + (content / "remote-config.json").string() +
            "' --data-dir '" + data.string() + "' sim --jobs 1 --progress never " + args,
        false, "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(r.code, 0) << args << "\n" << r.err;
    return r.out;
  }
};

const char* const kMenu = "--screen MainMenu";
// A row can use a moment only if what it changes is in sight there; otherwise both pictures are
// equal and the row fails.
const char* const kRun = "--level 2 --at 30";  // hazards ahead, the skates in sight
const char* const kSensorLevels = "--from 1 --to 12";

TEST(ContentKnobs, OneChangedValueChangesWhatTheGameDraws) {
  struct Row {
    const char* what;
    const char* file;
    const char* from;
    const char* to;
    const char* shot;
    const char* alsoRemote;  // a remote switch both runs share, or none
  };
  // Only the first match in a file changes, so each `from` quotes enough around the value to hit
  // the one meant. A row may also replace just the start of a value: "15_" becomes "40_" and the
  // rest of that string stays.
  const Row rows[] = {
      {"a term", "localization/Localization.json", "\"en\": \"TAP TO PLAY\"", "\"en\": \"PUSH OFF\"", kMenu, nullptr},
      {"the remote coloured-obstacles switch", "remote-config.json", "\"B_GP_OBSTACLES_COLORED_ENABLED\": false",
       "\"B_GP_OBSTACLES_COLORED_ENABLED\": true", kRun, nullptr},
      {"the coloured obstacles' colour", "themes/themes.assets.json", "[1.0, 0.2, 0.75, 1]", "[0.1, 0.9, 0.2, 1]", kRun,
       "\"B_GP_OBSTACLES_COLORED_ENABLED\": false"},
      {"a camera framing", "hero/camera.assets.json", "\"followOffset\": [0, 4, -8]", "\"followOffset\": [0, 7, -13]",
       kRun, nullptr},
      {"a theme colour (the ground of the theme level 2 draws)", "themes/themes.assets.json",
       "\"groundTint\": [\n        1.0,\n        0.945,\n        0.878\n      ]", "\"groundTint\": [0.1, 0.1, 0.9]",
       kRun, nullptr},
      {"a skate look's boot colour (the skates a new player wears)", "looks/skates.assets.json",
       "\"boot\": [0.97, 0.97, 0.97], \"wheels\": [0.98, 0.4, 0.7]", "\"boot\": [0.1, 0.2, 0.9], \"wheels\": [0.98, 0.4, 0.7]",
       kRun, nullptr},
      {"how fast the end area's pinwheels turn", "templates/eolm-area.json", "\"spin\": 120", "\"spin\": 15",
       "--level 1 --at 65", nullptr},
      {"the camera's place while riding", "hero/camera.assets.json", "{\"state\": \"Riding\", \"offset\": [0, 0, 0]}",
       "{\"state\": \"Riding\", \"offset\": [3, 2, -2]}", kRun, nullptr},
      {"the tournament's unlock level (its menu button)", "tournament/tournament.assets.json",
       "{\"name\": \"TournamentUnlockLevel\", \"kind\": \"IntVariable\", \"defaultValue\": 5}",
       "{\"name\": \"TournamentUnlockLevel\", \"kind\": \"IntVariable\", \"defaultValue\": 1}", kMenu, nullptr},
      {"a prize room's waiting flag (the gift button's mark)", "meta/prizes.assets.json",
       "{\"name\": \"GiftWaiting\", \"kind\": \"BoolVariable\", \"defaultValue\": true}",
       "{\"name\": \"GiftWaiting\", \"kind\": \"BoolVariable\", \"defaultValue\": false}", kMenu, nullptr},
      {"the seasonal gifts' prices (the event badge's count and bar)", "remote-config.json",
       "\"S_EVENT_JIGSAW_PIECE_REQUIREMENT\": \"15_", "\"S_EVENT_JIGSAW_PIECE_REQUIREMENT\": \"40_", kMenu, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A new copy for each row keeps changes from piling up. It is destroyed at the end of the
    // pass, before the next row builds its own at the same path.
    ContentCopy copy;
    if (row.alsoRemote) {
      // Turns the row's `...: false` into `...: true` by replacing the five letters of "false".
      // The text has to contain that word, since replacing at a position that was not found
      // throws. The switch is set before the first shot, so both pictures share it and only the
      // row's own change can tell them apart.
      const std::string on = std::string(row.alsoRemote).replace(std::string(row.alsoRemote).find("false"), 5, "true");
      ASSERT_TRUE(copy.Replace("remote-config.json", row.alsoRemote, on));
    }
    const std::string before = copy.Shot(row.shot, "before");
    // Without a first picture, any second one would count as a change.
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(copy.Replace(row.file, row.from, row.to)) << row.file << " lacks " << row.from;
    // Comparing inside EXPECT_TRUE keeps the raw PNG bytes out of the failure message, which
    // EXPECT_NE would print.
    EXPECT_TRUE(copy.Shot(row.shot, "after") != before) << "the picture did not change";
  }
}

// Knobs of play: one value changed changes what a headless run of the levels reports.
TEST(ContentKnobs, OneChangedValueChangesWhatTheLevelsPlay) {
  struct Row {
    const char* what;
    const char* file;
    const char* from;
    const char* to;
    const char* sim;
  };
  const Row rows[] = {
      {"a sensor's gems (the cones' near miss)", "templates/straight-hazards-cones.json", "\"pay\": 2", "\"pay\": 9",
       kSensorLevels},
      {"where a sensor stands (the cones' near miss, moved off the road)", "templates/straight-hazards-cones.json",
       "\"x\": [\n    -0.5,\n    0.5\n   ]", "\"x\": [\n    5,\n    6\n   ]", kSensorLevels},
      {"what a passed obstacle pays (the barriers' last gate)", "templates/straight-hazards-barriers.json",
       "\"pay\": 1", "\"pay\": 7", kSensorLevels},
      {"the remote smooth-progression switch", "remote-config.json", "\"B_GP_PROGRESSION_SMOOTH_ENABLED\": false",
       "\"B_GP_PROGRESSION_SMOOTH_ENABLED\": true", "--from 6 --to 8"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ContentCopy copy;
    const std::string before = copy.Sim(row.sim, "before");
    // The first run has to report a completed level, or a difference in the output would say
    // nothing about play.
    ASSERT_NE(before.find("complete"), std::string::npos) << before;
    ASSERT_TRUE(copy.Replace(row.file, row.from, row.to)) << row.file << " lacks " << row.from;
    EXPECT_NE(copy.Sim(row.sim, "after"), before) << "the run did not change";
  }
}

// The picture test above rests on this: if equal content could draw different bytes, a changed
// picture would not prove that the changed value acts. Each shot has its own data folder, so the
// second does not start from what the first saved.
TEST(ContentKnobs, TheSameMomentDrawnTwiceGivesTheSameBytes) {
  ContentCopy copy;
  const std::string first = copy.Shot("--level 12 --at 90", "first");
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(copy.Shot("--level 12 --at 90", "second") == first) << "the two pictures differ";
}

}  // namespace
