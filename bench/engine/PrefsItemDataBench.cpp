// Saving the item data tables: what a focus change costs with a full shop and field of opponents.
#include <benchmark/benchmark.h>

#include "engine/itemdata/ItemDataTables.h"
#include "engine/prefs/TempFolder.h"

using namespace engine;

namespace {

// Times two costs of the item data tables on generated JSON: saving after one field changes, and
// initialising from text. Both benchmarks build the same 89 shop items and 300 opponents here, so
// their figures describe tables of one size. The save benchmark writes to a temporary folder that
// lives as long as the tables do.
std::string Shipped(int items, int opponents) {
  std::string text = R"({"schemas": {"ShopItem": {"IsPurchased": "bool", "IsNew": "bool", "Category": "int",
    "CurrentUnlockAmount": "int", "Price": "float", "UnlockProgress": "float", "ItemImage": "text"},
    "TMPlayer": {"Name": "text", "HighScore": "float"}}, "records": [)";
  for (int i = 0; i < items; ++i)
    text += fmt::format(R"({{"key": "Item_{0}", "schema": "ShopItem", "fields": {{"IsPurchased": false,
      "Category": {1}, "Price": {2}, "ItemImage": "item_{0}.png"}}}},)", i, i % 2, 100 * i);
  for (int i = 0; i < opponents; ++i)
    text += fmt::format(R"({{"key": "Opponent_{0}", "schema": "TMPlayer", "fields": {{"Name": "Rider {0}",
      "HighScore": {1}}}}},)", i, 1000 + i * 3);
  // Each record is written with a trailing comma, and the last one must go before the closing
  // bracket for valid JSON. With no records at all this would cut the opening bracket instead, so
  // at least one count must be above zero.
  text.pop_back();
  return text + "]}";
}

void BM_ItemDataSaveAfterOneUnlock(benchmark::State& state) {
  testing_support::TempFolder folder;
  ItemDataTables tables;
  tables.InitFromText(Shipped(89, 300), "bench", folder.Path());
  for (int i = 0; i < 89; ++i) {  // a player who has touched every item
    tables.SetBool(fmt::format("Item_{}", i), "IsPurchased", i % 3 == 0);
    tables.SetFloat(fmt::format("Item_{}", i), "UnlockProgress", static_cast<float>(i % 5) / 5.0f);
  }
  // Writes the setup's edits before timing starts, so the first timed save is not left to carry
  // them.
  tables.Save();
  int n = 0;
  for (auto _ : state) {
    // A new number each pass, so every save follows a real change of value.
    tables.SetInt("Item_7", "CurrentUnlockAmount", ++n);
    if (!tables.Save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_ItemDataSaveAfterOneUnlock)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ItemDataInit(benchmark::State& state) {
  // Built once outside the loop, so formatting the text is not timed.
  const std::string shipped = Shipped(89, 300);
  for (auto _ : state) {
    ItemDataTables tables;
    tables.InitFromText(shipped, "bench", {});
    benchmark::DoNotOptimize(tables.HasRecord("Item_3"));
  }
}
BENCHMARK(BM_ItemDataInit)->Unit(benchmark::kMicrosecond);

}  // namespace
