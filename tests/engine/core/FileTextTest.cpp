/*
 * Checks that reading a file and parsing JSON report trouble as text in a result instead of
 * throwing. Both tests walk a table of inputs with their expected errors, where an empty error
 * means success.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "engine/core/FileText.h"
#include "engine/prefs/TempFolder.h"

using namespace engine;
using engine::testing_support::TempFolder;

// What is not a regular file of bounded size is refused before a byte is read: a device
// would be read until memory runs out, a pipe would block.
TEST(FileText, ReadsOnlyRegularFilesWithinTheLimit) {
  TempFolder folder;
  TempFolder::WriteText(folder / "small.json", "{\"a\": 1}");
  TempFolder::WriteText(folder / "big.json", std::string(2000, ' '));
  // Nothing writes to this pipe, so a reader that opened it in the usual way would hang the test.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
  const struct {
    std::filesystem::path file;
    // A missing file is told apart by this flag and carries no error text.
    bool exists;
    std::string error;
  } cases[] = {
      {folder / "small.json", true, ""},
      {folder / "missing.json", false, ""},
      {"/dev/zero", true, "not a regular file"},
      {folder / "pipe", true, "not a regular file"},
      {folder.Path(), true, "a folder, not a file"},
      {folder / "big.json", true, "2000 bytes, more than the limit of 1000 bytes"},
  };
  for (const auto& c : cases) {
    const FileText::Result r = FileText::Read(c.file, 1000);
    EXPECT_EQ(r.exists, c.exists) << c.file;
    EXPECT_EQ(r.error, c.error) << c.file;
    EXPECT_EQ(r.contents, c.error.empty() && c.exists ? "{\"a\": 1}" : "") << c.file;
  }
}

TEST(FileText, EveryParserErrorIsAMessage) {
  using namespace std::string_literals;
  // The last text needs the s suffix to keep the bytes behind its NUL, which follows eight
  // characters and so sits at offset 8.
  const struct {
    std::string text;
    std::string error;  // empty: parses
  } cases[] = {
      {"{\"a\": [1, 2.5]}", ""},
      {"{\"a\": 1e999}", "number overflow parsing '1e999'"},
      {"{\"a\": 1", "parse error at line 1, column 8"},
      {"{\"a\": 1}\0trailing"s, "a NUL byte at offset 8"},
  };
  for (const auto& c : cases) {
    nlohmann::json json;
    std::string error;
    EXPECT_EQ(FileText::ParseJson(c.text, json, error), c.error.empty()) << c.text;
    // Looks for a fragment, since the message may say more around it.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    if (c.error.empty()) {
      EXPECT_EQ(json["a"][1], 2.5);
    }
  }
}
