// The item data tables: the first byte picks whether the rest is the shipped file or the
// player's saved values over the shipped file.
#include <fstream>
#include <sstream>

#include "engine/itemdata/ItemDataTables.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  if (size == 0) return 0;
  static const std::string shipped = [] {
    std::ifstream in(fuzz::ContentDir() / "gde_data.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }();
  const std::string text = fuzz::Text(data + 1, size - 1);
  fuzz::ClearScratch();
  engine::ItemDataTables tables;
  try {
    if (data[0] % 2 == 0) {
      tables.InitFromText(text, "fuzz.json", {});
    } else {
      fuzz::WriteScratch("itemdata.json", text);
      tables.InitFromText(shipped, "gde_data.json", fuzz::Scratch());
      tables.Save();
    }
  } catch (const engine::ItemDataError&) {
  }
  return 0;
}
