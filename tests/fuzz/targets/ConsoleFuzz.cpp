// The debug console's command lines, as a tester types them: the game boots to its menu and
// runs each line of the input in turn, a few frames apart. A line may be refused (an unknown
// command, a wrong or out-of-range argument) but never break a command or the game: a failed
// line that is not a refusal, or any exception, is a finding. ForceException fails on purpose.
#include <sstream>

#include "engine/debug/DebugConsole.h"
#include "game/scenes/GameBootstrap.h"
#include "game/services/PrivacyConsent.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
constexpr int kMaxLines = 8;

void Frames(Orvn::GameBootstrap& boot, int n) {
  for (int frame = 0; frame < n; ++frame) {
    boot.runtime().Step(1.0f / 60.0f);
    if (Orvn::PrivacyConsent::Instance().IsShowing()) Orvn::PrivacyConsent::Instance().Accept();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  if (size == 0 || size > 4096) return 0;
  fuzz::ClearScratch();
  Orvn::GameBootstrap boot({.contentDir = fuzz::ContentDir(), .dataDir = fuzz::Scratch()});
  boot.Start();
  Frames(boot, 60);
  std::istringstream lines(fuzz::Text(data, size));
  std::string line;
  for (int n = 0; n < kMaxLines && std::getline(lines, line); ++n) {
    const engine::CommandResult r = engine::DebugConsole::Instance().Run(line);
    if (!r.ok && !r.refused && line.find("ForceException") == std::string::npos) __builtin_trap();
    Frames(boot, 20);
  }
  return 0;
}
