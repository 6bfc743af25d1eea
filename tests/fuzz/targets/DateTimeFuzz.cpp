// The date-time texts: the general form the saves keep (and the debug console reads), and
// the game clock's instants and shifts that a tester types (--now, a script's clock line).
#include "game/core/ClockText.h"
#include "game/core/Culture.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  const Orvn::Culture& culture = Orvn::Culture::Current();
  if (auto parsed = culture.ParseDateTime(text)) {
    // What it reads, it writes back as text it reads again.
    if (!culture.ParseDateTime(culture.FormatDateTime(*parsed))) __builtin_trap();
  }
  if (auto instant = Orvn::ParseClockInstant(text)) {
    // Whole seconds: the instant as written reads back to itself.
    if (*instant % 1'000'000 != 0 || Orvn::ParseClockInstant(Orvn::FormatClockInstant(*instant)) != instant) __builtin_trap();
  }
  if (auto shift = Orvn::ParseClockShift(text)) {
    // A shift forward moves forward, and one back moves back.
    if ((text[0] == '+' && *shift < 0) || (text[0] == '-' && *shift > 0)) __builtin_trap();
  }
  return 0;
}
