/*
 * Checks how the game picks its language at load, stores a switch and refuses a localization table
 * its screens cannot use. The fixture makes a store on one temporary folder the current one before
 * each test. Tables with faults are edited copies of the shipped table, written to a second
 * temporary folder that Load is then pointed at.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ContentError.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/GameLanguage.h"
#include "tests/engine/prefs/TempFolder.h"

namespace Orvn {
namespace {

using engine::testing_support::TempFolder;

class GameLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::PreferenceStore::SetCurrent(&store); }
  // Localization and the current store are global, so both are put back; the store pointer is
  // cleared before the member it points to is destroyed.
  void TearDown() override {
    engine::Localization::Reset();
    engine::PreferenceStore::SetCurrent(nullptr);
  }
  // A content folder whose table is the shipped one changed by `edit`.
  std::filesystem::path ContentWith(const std::function<void(nlohmann::json&)>& edit) {
    const auto shipped = engine::AssetRegistry::DefaultContentDir() / GameLanguage::kTableFile;
    nlohmann::json table = nlohmann::json::parse(TempFolder::ReadText(shipped));
    edit(table);
    // create_directories accepts a folder that exists, so one test can call this once per case.
    std::filesystem::create_directories(content.Path() / "localization");
    TempFolder::WriteText(content / GameLanguage::kTableFile, table.dump());
    return content.Path();
  }

  // Declared before the store, which is built from its path and must be destroyed first.
  TempFolder data;
  TempFolder content;
  engine::PreferenceStore store{data.Path()};
};

TEST_F(GameLanguageTest, TheChoiceIsStoredAndComesBackUnlessTheCommandLineAsksOtherwise) {
  const auto shipped = engine::AssetRegistry::DefaultContentDir();
  GameLanguage::Load(shipped, "");
  EXPECT_EQ(engine::Localization::CurrentLanguageCode(), "en");
  GameLanguage::SwitchToNext();
  EXPECT_EQ(engine::Localization::GetTranslation("PLAY"), "JUGAR");
  EXPECT_EQ(store.GetString(GameLanguage::kPrefKey), "es");
  GameLanguage::SwitchToNext();  // past the last comes the first
  EXPECT_EQ(engine::Localization::CurrentLanguageCode(), "en");

  // Stands for a choice made in an earlier run: with nothing requested, Load takes the stored
  // language.
  store.SetString(GameLanguage::kPrefKey, "es");
  GameLanguage::Load(shipped, "");
  EXPECT_EQ(engine::Localization::CurrentLanguageCode(), "es");
  GameLanguage::Load(shipped, "English");
  EXPECT_EQ(engine::Localization::CurrentLanguageCode(), "en");
  EXPECT_EQ(store.GetString(GameLanguage::kPrefKey), "es") << "a command-line language is for one run";
}

TEST_F(GameLanguageTest, ATableTheScreensCannotUseIsRefusedNamingWhatIsWrong) {
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> edit;
    std::string requested;
    // Words that must all be found in the error message.
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {"a term a screen shows is gone", [](nlohmann::json& t) { t["terms"].erase("TAP_TO_PLAY"); }, "",
       {"TAP_TO_PLAY", "English"}},
      {"one language lacks it", [](nlohmann::json& t) { t["terms"]["DRAG_HINT"]["translations"].erase("es"); }, "",
       {"DRAG_HINT", "Spanish"}},
      {"the language asked for is not there", [](nlohmann::json&) {}, "fr", {"\"fr\"", "Spanish (es)"}},
      {"not a table", [](nlohmann::json& t) { t = nlohmann::json::array(); }, "", {"Localization.json"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto folder = ContentWith(c.edit);
    try {
      GameLanguage::Load(folder, c.requested);
      // Reached only if Load did not throw; ADD_FAILURE records it and lets the remaining cases
      // run.
      ADD_FAILURE() << "loaded";
    } catch (const engine::ContentError& e) {
      for (const std::string& word : c.named) EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace Orvn
