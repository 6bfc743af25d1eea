// The level content ("levels/generators.json"): sequences and generators over the shipped
// assets, catalogue and segment templates.
#include "engine/assets/AssetRegistry.h"
#include "game/level/LevelContent.h"
#include "game/level/SegmentCatalogue.h"
#include "game/scenes/GameSegmentTemplates.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// The order is fixed: kinds must be known before the registry loads assets, and the templates are
// built from the loaded registry. Members are destroyed in reverse, so the registry goes last.
struct Shipped {
  engine::AssetRegistry registry;
  std::unique_ptr<SegmentCatalogue> catalogue;
  std::unique_ptr<Orvn::GameSegmentTemplates> templates;
  Shipped() {
    fuzz::RegisterGameKinds(registry);
    registry.Load(fuzz::ContentDir());
    catalogue = SegmentCatalogue::Load(fuzz::ContentDir() / "catalogue");
    templates = std::make_unique<Orvn::GameSegmentTemplates>(fuzz::ContentDir(), registry);
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  // Built on the first input and reused, which keeps later inputs cheap. It stands outside the
  // try, so an error in the shipped content escapes instead of passing as a refusal.
  static Shipped shipped;
  fuzz::ClearScratch();
  fuzz::WriteScratch("levels/" + std::string(LevelContent::GeneratorsFile), fuzz::Text(data, size));
  try {
    LevelContent content(fuzz::Scratch() / "levels", shipped.registry, *shipped.catalogue, *shipped.templates);
  } catch (const engine::ContentError&) {
  }
  return 0;
}
