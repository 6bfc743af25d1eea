// The player's saved files in a data folder: the first byte picks which one the rest is
// (the preferences, the item data or the store's ledger); the game boots on that folder and
// runs from its splash screen to the menu. A save it cannot use is set aside, never a reason
// to stop: any exception is a finding.
#include "game/scenes/GameBootstrap.h"
#include "game/services/PrivacyConsent.h"
#include "game/services/store/StoreKit.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  if (size == 0) return 0;
  const char* files[] = {"prefs.json", "itemdata.json", Orvn::StoreKit::kLedgerFile};
  fuzz::ClearScratch();
  fuzz::WriteScratch(files[data[0] % 3], fuzz::Text(data + 1, size - 1));
  {
    Orvn::GameBootstrap boot({.contentDir = fuzz::ContentDir(), .dataDir = fuzz::Scratch()});
    boot.Start();
    for (int frame = 0; frame < 180; ++frame) {
      boot.runtime().Step(1.0f / 60.0f);
      if (Orvn::PrivacyConsent::Instance().IsShowing()) Orvn::PrivacyConsent::Instance().Accept();
    }
  }
  return 0;
}
