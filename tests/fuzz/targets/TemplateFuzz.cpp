// A segment template: read, laid out and proven passable as the library does at start-up.
#include "engine/assets/ContentError.h"
#include "engine/core/FileText.h"
#include "game/level/templates/SegmentTemplate.h"
#include "game/level/templates/SegmentTemplateLibrary.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  // Loaded once, outside the try, so a broken shipped template is not mistaken for a refused
  // input.
  static const SegmentTemplate gem = SegmentTemplate::Load(fuzz::ContentDir() / "templates" / "gem.json");
  nlohmann::json json;
  std::string error;
  if (!engine::FileText::ParseJson(fuzz::Text(data, size), json, error)) return 0;
  try {
    SegmentTemplate source = SegmentTemplate::FromJson(json, "fuzz.json");
    // An input that takes gem's own name is dropped, so the library below gets two different
    // names.
    if (source.name == gem.name) return 0;
    SegmentTemplateLibrary library;
    library.Add(gem);
    // The source is moved from here, so its name has to be compared before this.
    library.Add(std::move(source));
  } catch (const engine::ContentError&) {
  }
  return 0;
}
