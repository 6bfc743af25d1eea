/*
 * Both forms of BootGame run through Boot, which first hands the global options for ads, store and
 * review to their service singletons and then builds the game. When that fails the caller gets a
 * null pointer, the reason is already on stderr, and the exit code waits in a slot shared with
 * BootFailure. Sorting errors by type is left to PrintContentError, which rethrows the exception
 * being handled.
 */
#include "app/GameBoot.h"

#include <fmt/format.h>

#include "app/Command.h"
#include "engine/assets/ContentError.h"
#include "engine/flow/FlowGraphError.h"
#include "engine/itemdata/ItemDataTables.h"
#include "engine/prefs/SaveFailures.h"
#include "game/services/ads/Corvelkit.h"
#include "game/services/review/RatePopup.h"
#include "game/services/store/StoreKit.h"

namespace app {

namespace {

// A successful boot does not reset the slot, so its value means something only right after a boot
// that gave null.
int& BootFailureSlot() {
  static int code = kExitFailure;
  return code;
}

std::unique_ptr<Orvn::GameBootstrap> Boot(const char* command, const std::filesystem::path& dataDir, bool inMemory) {
  WorkBegins();
  const auto& g = Globals();
  // These are set before the game is constructed; an empty option leaves the service's own setting
  // alone.
  if (!g.ads.empty()) Corvel::Corvelkit::Instance().standingOutcome = Corvel::ParseAdOutcome(g.ads);
  if (!g.store.empty()) Orvn::StoreKit::Instance().standingOutcome = Orvn::ParseStoreOutcome(g.store);
  if (!g.review.empty())
    if (auto answer = Orvn::ParseRateAnswer(g.review)) Orvn::RatePopup::Instance().answer = *answer;
  try {
    Orvn::BootOptions options{
        .contentDir = g.contentDir, .dataDir = dataDir, .inMemory = inMemory, .remoteConfig = g.remoteConfig};
    options.language = g.language;
    return std::make_unique<Orvn::GameBootstrap>(std::move(options));
  } catch (const engine::DataFolderInUse& e) {
    fmt::print(stderr, "{}: {}\n", command, e.what());
    BootFailureSlot() = kExitFailure;
    return nullptr;
  } catch (...) {
    // Must be called inside this handler, since it looks at the exception in flight. One it does
    // not know goes on to the caller unchanged.
    if (!PrintContentError(command)) throw;
  }
  BootFailureSlot() = kExitBadInput;
  return nullptr;
}

}  // namespace

int BootFailure() { return BootFailureSlot(); }

int ExitAfterSaves(const char* command, int code, const std::function<void(const std::string&)>& say) {
  // The command's own failure wins: code 2 with three failed saves stays 2, while code 0 becomes
  // 1.
  const int failed = engine::SaveFailures::Count();
  if (failed == 0) return code;
  const std::string line =
      fmt::format("{}: {} (the first: {})", command, failed == 1 ? "1 save failed" : fmt::format("{} saves failed", failed),
                  engine::SaveFailures::First());
  if (say) say(line);
  else fmt::print(stderr, "{}\n", line);
  return code != 0 ? code : kExitFailure;
}

bool PrintContentError(const char* command) {
  try {
    // Rethrows the current exception so the handlers below can pick it by type; with none in
    // flight this would end the program.
    throw;
  } catch (const engine::flow::FlowGraphError& e) {
    fmt::print(stderr, "{}: {}\n", command, e.what());
  } catch (const engine::ContentError& e) {
    fmt::print(stderr, "{}: {}\n", command, e.what());
  } catch (const engine::ItemDataError& e) {
    fmt::print(stderr, "{}: {}\n", command, e.what());
  } catch (...) {
    return false;
  }
  return true;
}

std::unique_ptr<Orvn::GameBootstrap> BootGame(const char* command, const std::filesystem::path& dataDir) {
  return Boot(command, dataDir, false);
}

std::unique_ptr<Orvn::GameBootstrap> BootGame(const char* command, const ScratchDataDir& data) {
  // In memory the path passed is empty. Path() is not used here because it would make a folder on
  // disk.
  return Boot(command, data.Asked(), data.InMemory());
}

std::unique_ptr<front::FrontApp> OpenOffscreenView(const char* command, engine::Runtime& runtime, int w, int h) {
  try {
    return std::make_unique<front::FrontApp>(
        runtime, front::FrontOptions{.window = {.width = w, .height = h, .offscreen = true}, .sound = false});
  } catch (const std::exception& e) {
    fmt::print(stderr, "{}: {}\n", command, e.what());
  }
  return nullptr;
}

}  // namespace app
