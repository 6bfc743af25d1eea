// The segment catalogue: the first byte picks the file the rest replaces (features, kinds or
// level length); the other two are the shipped ones.
#include <fstream>
#include <sstream>

#include "game/level/SegmentCatalogue.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
std::string Shipped(const char* file) {
  std::ifstream in(fuzz::ContentDir() / "catalogue" / file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  if (size == 0) return 0;
  const char* files[] = {SegmentCatalogue::FeaturesFile, SegmentCatalogue::KindsFile, SegmentCatalogue::LevelLengthFile};
  static const std::string shipped[] = {Shipped(files[0]), Shipped(files[1]), Shipped(files[2])};
  const size_t which = data[0] % 3;
  fuzz::ClearScratch();
  for (size_t i = 0; i < 3; ++i)
    fuzz::WriteScratch(files[i], i == which ? fuzz::Text(data + 1, size - 1) : shipped[i]);
  try {
    SegmentCatalogue::Load(fuzz::Scratch());
  } catch (const CatalogueError&) {
  }
  return 0;
}
