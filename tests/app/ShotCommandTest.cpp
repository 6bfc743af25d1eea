#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

using ShotRun = ProgramRun;

// Runs `skateline shot ARGS` headless over a fresh data folder, offscreen and without sound.
// Under the sanitizers the child is checked for leaks too (the GL driver's own are excused by
// the suppressions the sanitizer test run sets).
ShotRun Shot(const std::string& args) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-shot-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  ShotRun r = RunSkateline("--remote-config none --data-dir '" + data.string() + "' shot " + args, false,
                           "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
  std::filesystem::remove_all(data);
  return r;
}

std::filesystem::path OutFile(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("skateline-shot-") + std::to_string(::getpid()) + name);
}

}  // namespace

// A moment of a played level: a picture of the size asked, showing more than one colour.
TEST(ShotCommand, RendersAPlayedLevelAtAPercent) {
  const std::filesystem::path out = OutFile("-level.png");
  std::filesystem::remove(out);
  const ShotRun r = Shot("--level 3 --at 40 --size 180x320 --out '" + out.string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(out.c_str(), &w, &h, &channels, 3);
  ASSERT_NE(pixels, nullptr) << "no readable PNG at " << out;
  EXPECT_EQ(w, 180);
  EXPECT_EQ(h, 320);
  std::set<int> colours;
  for (int i = 0; i < w * h; ++i) colours.insert(pixels[3 * i] << 16 | pixels[3 * i + 1] << 8 | pixels[3 * i + 2]);
  stbi_image_free(pixels);
  std::filesystem::remove(out);
  // The sky, the path, the hero and the HUD: far more than a flat fill or a two-tone clear.
  EXPECT_GT(colours.size(), 20u);
}

// An endless run some seconds in: the picture, and the moment named on stderr.
TEST(ShotCommand, RendersAnEndlessRunSecondsIn) {
  const std::filesystem::path out = OutFile("-endless.png");
  std::filesystem::remove(out);
  const ShotRun r = Shot("--endless --at 20 --size 180x320 --out '" + out.string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("20.0 s into the endless run"), std::string::npos) << r.err;
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(out.c_str(), &w, &h, &channels, 3);
  ASSERT_NE(pixels, nullptr) << "no readable PNG at " << out;
  EXPECT_EQ(w, 180);
  stbi_image_free(pixels);
  std::filesystem::remove(out);
}

TEST(ShotCommand, RefusesBadLevelValuesNamingThem) {
  const std::filesystem::path out = OutFile("-bad.png");
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--level 0 --at 10", "--level"},
      {"--level 2 --at 101", "--at"},
      {"--level 2 --at -5", "--at"},
      {"--level 2", "--at"},
      {"--level 2 --at 10 --screen MainMenu", "not both"},
      {"--level 2 --at 10 --size 10x10", "--size"},
      {"--endless --at 0", "--at must be the seconds into the endless run"},
      {"--endless --at 10 --screen MainMenu", "--endless shows a run"},
      {"--endless --at 10 --level 0", "--level"},
  };
  for (const auto& c : cases) {
    const ShotRun r = Shot(std::string(c.args) + " --out '" + out.string() + "'");
    EXPECT_NE(r.code, 0) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.args;
  }
}

// The daily reward panel: its prizes in their tiles and the green claim button, taken as
// a picture of the screen a player sees.
TEST(ShotCommand, ShowsTheDailyRewardPanelWithItsClaimButton) {
  const std::filesystem::path out = OutFile("-daily.png");
  std::filesystem::remove(out);
  const ShotRun r = Shot("--screen DailyReward --size 270x480 --out '" + out.string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(out.c_str(), &w, &h, &channels, 3);
  ASSERT_NE(pixels, nullptr);
  int green = 0;  // the claim button's colour, 69 204 115
  for (int i = 0; i < w * h; ++i)
    green += std::abs(pixels[3 * i] - 69) < 12 && std::abs(pixels[3 * i + 1] - 204) < 12 && std::abs(pixels[3 * i + 2] - 115) < 12;
  stbi_image_free(pixels);
  std::filesystem::remove(out);
  EXPECT_GT(green, w * h / 100) << "no claim button to be seen";
}
