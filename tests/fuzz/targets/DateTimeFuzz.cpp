// The general date-time text the saves keep (and the debug console reads).
#include "game/core/Culture.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Orvn::Culture& culture = Orvn::Culture::Current();
  if (auto parsed = culture.ParseDateTime(fuzz::Text(data, size))) {
    // What it reads, it writes back as text it reads again.
    if (!culture.ParseDateTime(culture.FormatDateTime(*parsed))) __builtin_trap();
  }
  return 0;
}
