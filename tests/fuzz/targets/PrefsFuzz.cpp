// The saved preference store ("prefs.json"), then one save of it.
#include "engine/prefs/PreferenceStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  fuzz::ClearScratch();
  fuzz::WriteScratch("prefs.json", fuzz::Text(data, size));
  engine::PreferenceStore store(fuzz::Scratch());
  const int marker = static_cast<int>(store.Count());
  store.SetInt("fuzz", marker);
  if (!store.Flush()) return 0;
  // What was written reads back whole.
  engine::PreferenceStore again(fuzz::Scratch());
  if (again.Count() != store.Count() || again.GetInt("fuzz", -1) != marker) __builtin_trap();
  return 0;
}
