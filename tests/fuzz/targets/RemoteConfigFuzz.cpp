// A remote configuration file, read against the game's remote keys.
#include "engine/core/FileText.h"
#include "game/services/RemoteConfigSource.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  nlohmann::json json;
  std::string error;
  if (!engine::FileText::ParseJson(fuzz::Text(data, size), json, error)) return 0;
  RemoteConfigSource::FromJson(json, "fuzz.json");
  return 0;
}
