/*
 * Checks item data tables that layer a player's saved values over shipped JSON. Most tests open
 * tables over a temporary folder, change values, save, then open a second instance on the same
 * folder to play the part of the next run. Reads fall back from saved to shipped to the caller's
 * default, and writes must match the declared schema. The failure tests treat the two files
 * differently: a bad shipped file throws, while a bad saved file is logged and moved aside. Faults
 * in file writing are injected through AtomicFile, whose setting is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/itemdata/ItemDataAutoSave.h"
#include "engine/itemdata/ItemDataTables.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/TempFolder.h"
#include "engine/runtime/Runtime.h"

using namespace engine;
using engine::testing_support::TempFolder;

namespace {

// The gaps are deliberate test data: Character_A has no ItemImage, and Pack gives neither Weights
// nor Flags. Skates_B stands before Character_A, which the table order test relies on.
constexpr const char* kShipped = R"({
  "version": 1,
  "schemas": {
    "ShopItem": {"IsPurchased": "bool", "Category": "int", "Price": "float", "ItemImage": "text"},
    "TMPlayer": {"Name": "text", "HighScore": "float"},
    "Bundle": {"Counts": "int[]", "Weights": "float[]", "Flags": "bool[]", "Names": "text[]"}
  },
  "records": [
    {"key": "Skates_B", "schema": "ShopItem",
     "fields": {"IsPurchased": false, "Category": 1, "Price": 250, "ItemImage": "skates_b.png"}},
    {"key": "Character_A", "schema": "ShopItem", "fields": {"IsPurchased": true, "Category": 0, "Price": 0.1}},
    {"key": "Opponent_1", "schema": "TMPlayer", "fields": {"Name": "Zed", "HighScore": 1500.5}},
    {"key": "Pack", "schema": "Bundle", "fields": {"Counts": [1, 2, 3], "Names": ["a", "b"]}}
  ]
})";

struct ItemDataTablesTest : testing::Test {
  TempFolder folder;
  // The name that Save writes to inside the data folder. Tests plant broken contents here before
  // opening the tables.
  std::filesystem::path SavedFile() const { return folder / "itemdata.json"; }
  // A run of the game: fresh tables over the same folder.
  std::unique_ptr<ItemDataTables> Open() const {
    auto tables = std::make_unique<ItemDataTables>();
    tables->InitFromText(kShipped, "gde_data.json", folder.Path());
    return tables;
  }
  // The injected failure is static and would carry over into later tests. TearDown also runs after
  // a failed ASSERT has left the test body early, so the reset belongs here and not at the end of
  // each test.
  void TearDown() override { AtomicFile::FailAtForTesting(AtomicFile::Step::None); }
};

// Compares floats by their bits, because == calls -0.0 and 0.0 equal and calls a NaN unequal to
// itself.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

}  // namespace

TEST_F(ItemDataTablesTest, HelloWorld) {
  const auto shippedFile = folder / "gde_data.json";
  TempFolder::WriteText(shippedFile, kShipped);
  {
    // The scope ends the first run, so the second instance can learn of the purchase only from the
    // disk.
    ItemDataTables tables;
    tables.Init(shippedFile, folder.Path());
    EXPECT_FALSE(tables.GetBool("Skates_B", "IsPurchased"));
    tables.SetBool("Skates_B", "IsPurchased", true);
    EXPECT_TRUE(tables.GetBool("Skates_B", "IsPurchased"));
    ASSERT_TRUE(tables.Save());
  }
  ItemDataTables tables;  // the next run
  tables.Init(shippedFile, folder.Path());
  EXPECT_TRUE(tables.GetBool("Skates_B", "IsPurchased"));
  EXPECT_EQ(TempFolder::ReadText(shippedFile), kShipped);  // the shipped data is never written
}

TEST_F(ItemDataTablesTest, ReadsSavedElseShippedElseTheDefault) {
  auto tables = Open();
  // Zero is saved and -1 is the default, so a stored zero that was mistaken for a missing value
  // would show up as -1.
  tables->SetInt("Skates_B", "Category", 0);
  EXPECT_EQ(tables->GetInt("Skates_B", "Category", -1), 0);        // saved
  EXPECT_EQ(tables->GetInt("Character_A", "Category", -1), 0);     // shipped
  EXPECT_EQ(tables->GetFloat("Skates_B", "Price"), 250.0f);        // a whole number in a float field
  EXPECT_EQ(tables->GetFloat("Character_A", "Price"), 0.1f);
  EXPECT_EQ(tables->GetString("Character_A", "ItemImage", "none"), "none");  // field not given
  EXPECT_EQ(tables->GetString("Nobody", "ItemImage", "none"), "none");       // no such record
  // No conversion takes place: Price holds 250 as a float, yet reading it as an int gives the
  // default -1.
  EXPECT_EQ(tables->GetInt("Skates_B", "Price", -1), -1);          // another type reads as absent
  EXPECT_EQ(tables->GetString("Opponent_1", "Name"), "Zed");
  // A field that the schema declares but the record gives no value for counts as not there.
  EXPECT_FALSE(tables->HasField("Character_A", "ItemImage"));
  EXPECT_TRUE(tables->HasField("Skates_B", "ItemImage"));
}

TEST_F(ItemDataTablesTest, ListsRecordsOfASchemaInTableOrder) {
  auto tables = Open();
  EXPECT_EQ(tables->KeysOfSchema("ShopItem"), (std::vector<std::string>{"Skates_B", "Character_A"}));
  EXPECT_EQ(tables->SchemaOf("Opponent_1"), "TMPlayer");
  EXPECT_EQ(tables->SchemaOf("Nobody"), "");
  EXPECT_TRUE(tables->KeysOfSchema("Level").empty());
  // A created record goes after the shipped ones of its schema. The lower name Opponent_0 still
  // comes second, so the order is that of creation and not of the alphabet.
  ASSERT_TRUE(tables->CreateRecord("Opponent_0", "TMPlayer"));
  EXPECT_EQ(tables->KeysOfSchema("TMPlayer"), (std::vector<std::string>{"Opponent_1", "Opponent_0"}));
}

TEST_F(ItemDataTablesTest, CreatedRecordsPersistAcrossARestart) {
  {
    auto tables = Open();
    // With no declaration to check against, this schema takes field names as they are written. A
    // declared schema such as ShopItem refuses unknown ones.
    ASSERT_TRUE(tables->CreateRecord("Level-1", "Level"));  // a schema the shipped data does not declare
    tables->SetString("Level-1", "Module01", "Corner_Left");
    tables->SetInt("Level-1", "GemsSourced", 42);
    ASSERT_TRUE(tables->CreateRecord("Opponent_2", "TMPlayer"));
    tables->SetString("Opponent_2", "Name", "Ivy");
    // A record without values must still reach the saved file, or Level-2 would be missing from
    // the list after the restart.
    ASSERT_TRUE(tables->CreateRecord("Level-2", "Level"));  // no fields yet
    ASSERT_TRUE(tables->Save());
  }
  auto tables = Open();
  EXPECT_EQ(tables->SchemaOf("Level-1"), "Level");
  EXPECT_EQ(tables->GetString("Level-1", "Module01"), "Corner_Left");
  EXPECT_EQ(tables->GetInt("Level-1", "GemsSourced"), 42);
  EXPECT_EQ(tables->GetString("Opponent_2", "Name"), "Ivy");
  EXPECT_EQ(tables->KeysOfSchema("Level"), (std::vector<std::string>{"Level-1", "Level-2"}));

  // Starts after Open, so it holds only what the two CreateRecord calls below log.
  LogCapture log;
  EXPECT_TRUE(tables->CreateRecord("Level-1", "Level"));  // already there: kept as it is
  EXPECT_EQ(tables->GetInt("Level-1", "GemsSourced"), 42);
  // The same key under another schema is a conflict: the call fails and the error names the key.
  // Asking again with the same schema, as above, succeeds and keeps the value 42.
  EXPECT_FALSE(tables->CreateRecord("Level-1", "ShopItem"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Level-1\""));
}

TEST_F(ItemDataTablesTest, ValuesOfEveryTypeRoundTripExactly) {
  // Values that a careless text form would lose: negative zero, the smallest denormal, infinity
  // and a NaN with an extra payload bit. JSON has no number literals for the last two.
  const std::vector<float> weights = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(),
                                      std::numeric_limits<float>::infinity(), std::bit_cast<float>(0x7fc00001u)};
  {
    auto tables = Open();
    // One third has no finite decimal form, so too few written digits would change its bits on
    // reading back.
    tables->SetFloat("Opponent_1", "HighScore", 1.0f / 3.0f);
    tables->SetIntList("Pack", "Counts", {std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()});
    tables->SetFloatList("Pack", "Weights", weights);
    tables->SetBoolList("Pack", "Flags", {true, false, true});
    // An empty entry, a quote that needs escaping in JSON and a two-byte UTF-8 character.
    tables->SetStringList("Pack", "Names", {"", "quote \" and \xC3\xA9"});
    ASSERT_TRUE(tables->Save());
  }
  auto tables = Open();
  EXPECT_EQ(Bits(tables->GetFloat("Opponent_1", "HighScore")), Bits(1.0f / 3.0f));
  EXPECT_EQ(tables->GetIntList("Pack", "Counts"),
            (std::vector<int>{std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()}));
  auto readBack = tables->GetFloatList("Pack", "Weights");
  ASSERT_EQ(readBack.size(), weights.size());
  // Streaming the index names the failing weight, since the bit patterns alone would not say which
  // one it was.
  for (size_t i = 0; i < weights.size(); ++i) EXPECT_EQ(Bits(readBack[i]), Bits(weights[i])) << i;
  EXPECT_EQ(tables->GetBoolList("Pack", "Flags"), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(tables->GetStringList("Pack", "Names"), (std::vector<std::string>{"", "quote \" and \xC3\xA9"}));
}

TEST_F(ItemDataTablesTest, RefusedWritesChangeNothing) {
  auto tables = Open();
  struct Case {
    const char* what;
    std::function<void()> write;
    const char* message;
  };
  // Each row breaks one rule and names a part of the error it must log. In the last row \xC3 opens
  // a two-byte sequence, but \x28 is not a continuation byte, so the text is not valid UTF-8.
  const Case cases[] = {
      {"no record", [&] { tables->SetBool("Nobody", "IsPurchased", true); }, "no record \"Nobody\""},
      {"undeclared field", [&] { tables->SetInt("Skates_B", "Colour", 2); }, "no field \"Colour\""},
      {"wrong type", [&] { tables->SetFloat("Skates_B", "Category", 2.0f); }, "holds int, refused a float value"},
      {"wrong list type", [&] { tables->SetIntList("Pack", "Names", {1}); }, "holds text[]"},
      {"text not UTF-8", [&] { tables->SetString("Skates_B", "ItemImage", "\xC3\x28"); }, "not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh capture for each case keeps the count at one error per refused write.
    LogCapture log;
    c.write();
    // Must be an ASSERT: the next line reads the first entry for its failure message, which needs
    // the log not to be empty.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(c.message)) << log.Entries().front().text;
  }
  // A refused write must not mark the tables as changed either. The reads below confirm that the
  // shipped values still stand.
  EXPECT_FALSE(tables->HasUnsavedChanges());
  EXPECT_EQ(tables->GetInt("Skates_B", "Category"), 1);
  EXPECT_EQ(tables->GetString("Skates_B", "ItemImage"), "skates_b.png");
}

TEST_F(ItemDataTablesTest, ResetsReturnToTheShippedValues) {
  {
    auto tables = Open();
    tables->SetBool("Skates_B", "IsPurchased", true);
    tables->SetBool("Character_A", "IsPurchased", false);
    // Resets one record only. Character_A ships as purchased, so its false below shows that the
    // other record's change survived.
    tables->ResetRecord("Skates_B");
    EXPECT_FALSE(tables->GetBool("Skates_B", "IsPurchased"));
    EXPECT_FALSE(tables->GetBool("Character_A", "IsPurchased"));
    ASSERT_TRUE(tables->CreateRecord("Level-1", "Level"));
    ASSERT_TRUE(tables->Save());
  }
  {
    // The second run sees the reset record at its shipped value and the other record at its saved
    // one, so both states went through the file.
    auto tables = Open();
    EXPECT_FALSE(tables->GetBool("Skates_B", "IsPurchased"));
    EXPECT_FALSE(tables->GetBool("Character_A", "IsPurchased"));
    // Goes further than ResetRecord: changed values return to the shipped ones, and the record
    // created at run time disappears. The save after it makes this hold for the third run too.
    tables->ResetAll();
    EXPECT_TRUE(tables->GetBool("Character_A", "IsPurchased"));
    EXPECT_FALSE(tables->HasRecord("Level-1"));
    EXPECT_TRUE(tables->HasRecord("Skates_B"));
    ASSERT_TRUE(tables->Save());
  }
  auto tables = Open();
  EXPECT_TRUE(tables->GetBool("Character_A", "IsPurchased"));
  EXPECT_FALSE(tables->HasRecord("Level-1"));
}

TEST_F(ItemDataTablesTest, InitialisesOncePerRun) {
  ItemDataTables tables;
  LogCapture log;
  tables.InitFromText(kShipped, "gde_data.json", {});
  tables.SetBool("Skates_B", "IsPurchased", true);
  // Ignored because the tables are already filled. Had it been taken, Skates_B would be gone along
  // with its changed value.
  tables.InitFromText(R"({"schemas": {}, "records": []})", "other.json", {});
  // A missing shipped file makes Init throw on fresh tables, so getting past this call shows that
  // the file was not opened.
  tables.Init(folder / "missing.json", folder.Path());  // not even looked at
  EXPECT_TRUE(tables.IsInitialized());
  EXPECT_TRUE(tables.GetBool("Skates_B", "IsPurchased"));
  // Three init calls leave one debug line between them, not one for each.
  EXPECT_EQ(log.Count(LogLevel::Debug), 1u);
  // Without a data folder Save reports success even though a value has changed, so callers need no
  // special case for tables that live only in memory.
  EXPECT_TRUE(tables.Save());  // no data folder: nothing to write
  EXPECT_FALSE(std::filesystem::exists(SavedFile()));
}

TEST(ItemDataTables, AMalformedShippedFileStopsWithTheFileRecordAndField) {
  // Wraps record text in an otherwise valid document, so that each case below has a single
  // mistake. Unless a case passes its own schemas, S declares Price as float and Counts as int[].
  auto shipped = [](std::string records, std::string schemas = R"({"S": {"Price": "float", "Counts": "int[]"}})") {
    return R"({"version": 1, "schemas": )" + schemas + R"(, "records": [)" + records + "]}";
  };
  struct Case {
    std::string text;
    const char* message;
  };
  // Each message must lead to the mistake by record and field. A record without a key has no name
  // to give, so it is reported by position counted from one: the second is #2. The value
  // 4294967296 is 2 to the power 32 and does not fit a 32-bit int.
  const Case cases[] = {
      {"{\"records\": [", "not valid JSON"},
      {"[]", "expected an object"},
      {R"({"version": 2, "records": []})", "unknown version 2"},
      {R"({"recrods": []})", "\"recrods\": unknown section"},
      {shipped(R"({"key": "A", "schema": "S", "fields": {"Price": "cheap"}})"),
       "record \"A\" field \"Price\": expected a number, got \"cheap\""},
      {shipped(R"({"key": "A", "schema": "S", "fields": {"Counts": [1, "2"]}})"),
       "record \"A\" field \"Counts\": expected a list of whole numbers (32-bit)"},
      {shipped(R"({"key": "A", "schema": "S", "fields": {"Counts": [4294967296]}})"), "record \"A\" field \"Counts\""},
      {shipped(R"({"key": "A", "schema": "S", "fields": {"Colour": 1}})"),
       "record \"A\" field \"Colour\": schema \"S\" has no such field"},
      {shipped(R"({"key": "A", "schema": "Nope"})"), "record \"A\": schema \"Nope\" is not declared"},
      {shipped(R"({"key": "A", "schema": "S"}, {"key": "A", "schema": "S"})"),
       "record \"A\": the key is used by an earlier record"},
      {shipped(R"({"key": "A", "schema": "S"}, {"schema": "S"})"), "record #2: \"key\" must be a non-empty string"},
      {shipped(R"({"key": "A", "schema": "S", "field": {}})"), "record \"A\" \"field\": unknown entry"},
      {shipped("", R"({"S": {"Price": "double"}})"), "schema \"S\" field \"Price\": expected a type name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ItemDataTables tables;
    try {
      tables.InitFromText(c.text, "content/gde_data.json", {});
      // Reached only when the bad text loads without throwing.
      ADD_FAILURE() << "accepted";
    } catch (const ItemDataError& e) {
      // With start position 0, rfind can match only at the very beginning, so this checks that the
      // message starts with the file name.
      EXPECT_EQ(std::string(e.what()).rfind("content/gde_data.json: ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // A failed load must leave the tables uninitialised, not half filled.
    EXPECT_FALSE(tables.IsInitialized());
  }
  ItemDataTables tables;
  EXPECT_THROW(tables.Init("no/such/gde_data.json", {}), ItemDataError);
}

TEST_F(ItemDataTablesTest, AnUnreadableSavedFileIsMovedAsideAndTheShippedValuesUsed) {
  struct Case {
    const char* contents;
    const char* reason;
  };
  // Saved fields carry their type, as in {"float": 1.0}, unlike shipped ones. The last row has a
  // bare 1 and fails for that reason; the row before it has the tag, but one that disagrees with
  // the schema.
  const Case cases[] = {
      {"{\"records\": [", "not valid JSON"},
      {"{\"records\": {}}", "\"records\" list"},
      {R"({"records": [{"key": "Skates_B"}]})", "record #1"},
      {R"({"records": [{"key": "Skates_B", "schema": "TMPlayer", "fields": {}}]})", "differs from the shipped"},
      {R"({"records": [{"key": "Skates_B", "schema": "ShopItem", "fields": {"Category": {"float": 1.0}}}]})",
       "holds float but the schema declares int"},
      {R"({"records": [{"key": "Skates_B", "schema": "ShopItem", "fields": {"Category": 1}}]})",
       "field \"Category\": expected {\"<type>\": <value>}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents);
    // A folder for each case, so the search for files moved aside finds only this case's file.
    TempFolder local;
    TempFolder::WriteText(local / "itemdata.json", c.contents);
    LogCapture log;
    ItemDataTables tables;
    tables.InitFromText(kShipped, "gde_data.json", local.Path());
    // Stops the test if nothing was logged, because the next line takes a reference to the first
    // entry.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& line = log.Entries().front().text;
    EXPECT_NE(line.find((local / "itemdata.json").string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    auto aside = local.FilesStartingWith("itemdata.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // The file moved aside keeps its contents unchanged, so the player's data can still be looked
    // at by hand.
    EXPECT_EQ(TempFolder::ReadText(local / aside[0]), c.contents);
    EXPECT_EQ(tables.GetInt("Skates_B", "Category"), 1);

    // Once the bad file is out of the way, saving works as usual and sets no second file aside.
    tables.SetBool("Skates_B", "IsPurchased", true);
    EXPECT_TRUE(tables.Save());
    EXPECT_EQ(local.FilesStartingWith("itemdata.json.corrupt-").size(), 1u);
  }
}

TEST_F(ItemDataTablesTest, AnUnreadableSavedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  TempFolder::WriteText(SavedFile(), "{\"records\": [");
  // Must be armed before Open, because the move is attempted while the tables initialise.
  AtomicFile::FailAtForTesting(AtomicFile::Step::MoveAside);
  LogCapture log;
  auto tables = Open();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "could not move"));
  tables->SetBool("Skates_B", "IsPurchased", true);
  // The bad file still sits at the save path and is the only copy, so Save refuses to replace it.
  // The tables stay usable in memory.
  EXPECT_FALSE(tables->Save());
  EXPECT_EQ(TempFolder::ReadText(SavedFile()), "{\"records\": [");
}

TEST_F(ItemDataTablesTest, AFailedSaveKeepsThePreviousFileAndStaysPending) {
  auto tables = Open();
  tables->SetBool("Skates_B", "IsPurchased", true);
  ASSERT_TRUE(tables->Save());
  const std::string previous = TempFolder::ReadText(SavedFile());

  // Armed only after one good save, so that there is an earlier file the failed one must leave
  // alone.
  AtomicFile::FailAtForTesting(AtomicFile::Step::Rename);
  tables->SetInt("Skates_B", "Category", 0);
  LogCapture log;
  EXPECT_FALSE(tables->Save());
  EXPECT_TRUE(log.Contains(LogLevel::Error, SavedFile().string()));
  EXPECT_EQ(TempFolder::ReadText(SavedFile()), previous);
  EXPECT_TRUE(tables->HasUnsavedChanges());

  AtomicFile::FailAtForTesting(AtomicFile::Step::None);
  // No value is set again before this retry: the change from the failed save is still pending and
  // is written now.
  EXPECT_TRUE(tables->Save());
  // Opens a separate instance, so the value comes from the disk and not from the tables under
  // test.
  EXPECT_EQ(Open()->GetInt("Skates_B", "Category", -1), 0);
}

TEST_F(ItemDataTablesTest, SavesWhenTheAppGainsOrLosesFocus) {
  auto tables = Open();
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  // The component is given a plain pointer. The tables are declared before the runtime, so they
  // are destroyed after it and outlast the component.
  scene.CreateObject("GameData").AddComponent<ItemDataAutoSave>(tables.get());
  runtime.Step(0.02f);

  tables->SetBool("Skates_B", "IsPurchased", true);
  // No Step runs between this and the checks, so the save happens within the focus change itself.
  runtime.SetFocus(false);
  EXPECT_FALSE(tables->HasUnsavedChanges());
  EXPECT_TRUE(Open()->GetBool("Skates_B", "IsPurchased"));

  tables->SetInt("Skates_B", "Category", 0);
  runtime.SetFocus(true);
  EXPECT_EQ(Open()->GetInt("Skates_B", "Category", -1), 0);
}

TEST_F(ItemDataTablesTest, CurrentIsEmptyUntilTablesAreSet) {
  // With nothing set, Current gives a reference to an empty instance, so callers can read defaults
  // without a null check.
  ItemDataTables& empty = ItemDataTables::Current();
  EXPECT_FALSE(empty.HasRecord("CurrentPlayer"));
  {
    auto tables = Open();
    ItemDataTables::SetCurrent(tables.get());
    EXPECT_EQ(&ItemDataTables::Current(), tables.get());
  }
  // Destroying the tables clears the slot: Current goes back to the same empty instance instead of
  // pointing at the dead one.
  EXPECT_EQ(&ItemDataTables::Current(), &empty);
}

TEST(ItemDataTables, TheShippedContentLoads) {
  ItemDataTables tables;
  // Loads the real content file from the source tree, so a mistake in it throws and fails this
  // test. The empty folder argument keeps saved data out of it.
  tables.Init(std::filesystem::path(SKATELINE_SOURCE_DIR) / "content" / "gde_data.json", {});
  EXPECT_EQ(tables.SchemaOf("CurrentPlayer"), "Player");
  // The first entry spells out std::tuple so that the element type can be deduced; the other
  // braces convert to it.
  for (auto [schema, field, type] : {std::tuple{"ShopItem", "IsPurchased", FieldType::Bool},
                                     {"ShopItem", "Price", FieldType::Float},
                                     {"Player", "EquippedSkates", FieldType::Text},
                                     {"TMPlayer", "HighScore", FieldType::Float},
                                     {"Level", "GemsSourced", FieldType::Int}})
    EXPECT_EQ(tables.DeclaredType(schema, field), type) << schema << "." << field;
}
