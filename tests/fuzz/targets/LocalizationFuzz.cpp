// A localization table.
#include <stdexcept>

#include "engine/core/FileText.h"
#include "engine/localization/LocalizationTable.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nlohmann::json json;
  std::string error;
  // Text that isn't JSON ends here, so only parsed values reach the table.
  if (!engine::FileText::ParseJson(fuzz::Text(data, size), json, error)) return 0;
  try {
    // A JSON library type error is not a runtime_error, so it escapes as a finding.
    engine::LocalizationTable::FromJson(json, "fuzz.json");
  } catch (const std::runtime_error&) {
  }
  return 0;
}
