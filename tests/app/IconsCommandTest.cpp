/*
 * Runs the program's `icons` command and judges it by its exit code, its messages and the files it
 * leaves. Each test works in a temporary folder that the fixture empties beforehand and deletes
 * afterwards. The expected file names come from the shipped item tables, so the written folder can
 * be compared with them as a set. Refused options and folders must end with exit code 2 and a
 * message naming the cause.
 */
#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/itemdata/ItemDataTables.h"

namespace fs = std::filesystem;

namespace {

struct IconsCommand : testing::Test {
  void SetUp() override {
    root = fs::temp_directory_path() / ("skateline-icons-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
  }
  void TearDown() override { fs::remove_all(root); }

  // Runs the program with `args`; returns stdout and stderr together, and the exit code. Under
  // the sanitizers it is checked for leaks like the tests themselves.
  std::pair<std::string, int> Run(const std::string& args) const {
    const ProgramRun r = RunSkateline("--remote-config none --data-dir '" + (root / "data").string() + "' " + args, true);
    return {r.out, r.code};
  }

  fs::path root;
};

// The PNG's width and height from its header, or 0 x 0 when it is no PNG.
std::pair<int, int> PngSize(const fs::path& file) {
  // A PNG starts with an 8-byte signature, then a 4-byte length and the 4-byte name of the header
  // chunk, so the width begins at byte 16 and the height at 20. Both are big-endian: 0, 0, 0, 96
  // reads as 96. A file shorter than 24 bytes fails the read and gives 0 x 0.
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return {be(16), be(20)};
}

}  // namespace

// Every item gets a picture of its own: no two icons are the same bytes.
TEST_F(IconsCommand, WritesOneDistinctPictureForEveryShopItem) {
  engine::ItemDataTables shipped;
  shipped.Init(engine::AssetRegistry::DefaultContentDir() / "gde_data.json", {});
  std::set<std::string> expected;
  for (const std::string& key : shipped.KeysOfSchema("ShopItem")) expected.insert(key + ".png");
  // Stops the test if the tables loaded empty or short. The number has to follow when shop items
  // are added or removed.
  ASSERT_EQ(expected.size(), 89u);

  const auto [out, code] = Run("icons --size 96x64 --out '" + (root / "icons").string() + "'");
  ASSERT_EQ(code, 0) << out;
  std::set<std::string> written, pictures;
  for (const auto& e : fs::directory_iterator(root / "icons")) {
    written.insert(e.path().filename().string());
    EXPECT_EQ(PngSize(e.path()), std::make_pair(96, 64)) << e.path();
    std::ifstream in(e.path(), std::ios::binary);
    // The set holds whole files, so two equal pictures collapse into one entry and the count below
    // falls short.
    pictures.insert(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  EXPECT_EQ(written, expected);
  EXPECT_EQ(pictures.size(), expected.size()) << "some items look the same";
}

TEST_F(IconsCommand, RefusesAFolderItCannotWriteInto) {
  std::ofstream(root / "taken") << "a file, not a folder";
  auto [out, code] = Run("icons --out '" + (root / "taken").string() + "'");
  EXPECT_EQ(code, 2);
  EXPECT_NE(out.find("is not a folder"), std::string::npos) << out;
  EXPECT_NE(out.find((root / "taken").string()), std::string::npos) << out;

  // A folder cannot be made beneath a regular file, so this fails whatever rights the user has.
  std::tie(out, code) = Run("icons --out '" + (root / "taken" / "icons").string() + "'");
  EXPECT_EQ(code, 2);
  EXPECT_NE(out.find("cannot make the folder"), std::string::npos) << out;

  std::tie(out, code) = Run("icons --size 10x10 --out '" + (root / "icons").string() + "'");
  EXPECT_EQ(code, 2);
  EXPECT_NE(out.find("--size"), std::string::npos) << out;

  std::tie(out, code) = Run("icons --only hats --out '" + (root / "icons").string() + "'");
  EXPECT_EQ(code, 2);
  EXPECT_NE(out.find("--only"), std::string::npos) << out;
}
