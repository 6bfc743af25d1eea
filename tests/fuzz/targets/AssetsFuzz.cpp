// An asset file ("*.assets.json") of any of the game's kinds.
#include "engine/assets/AssetRegistry.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  fuzz::ClearScratch();
  fuzz::WriteScratch("fuzz.assets.json", fuzz::Text(data, size));
  engine::AssetRegistry registry;
  fuzz::RegisterGameKinds(registry);
  try {
    registry.Load(fuzz::Scratch());
  } catch (const engine::ContentError&) {
  }
  return 0;
}
