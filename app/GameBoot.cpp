#include "app/GameBoot.h"

#include <fmt/format.h>

#include "app/Command.h"
#include "engine/assets/ContentError.h"
#include "engine/flow/FlowGraphError.h"
#include "engine/itemdata/ItemDataTables.h"
#include "engine/prefs/SaveFailures.h"

namespace app {

int& BootFailureSlot() {
  static int code = kExitFailure;
  return code;
}

std::unique_ptr<Orvn::GameBootstrap> BootGame(const char* command, const std::filesystem::path& dataDir) {
  const auto& g = Globals();
  try {
    return std::make_unique<Orvn::GameBootstrap>(Orvn::BootOptions{g.contentDir, dataDir, g.remoteConfig});
  } catch (const engine::DataFolderInUse& e) {
    fmt::print(stderr, "{}: {}\n", command, e.what());
    BootFailureSlot() = kExitFailure;
    return nullptr;
  } catch (...) {
    if (!PrintContentError(command)) throw;
  }
  BootFailureSlot() = kExitBadInput;
  return nullptr;
}

int BootFailure() { return BootFailureSlot(); }

int ExitAfterSaves(const char* command, int code) {
  const int failed = engine::SaveFailures::Count();
  if (failed == 0) return code;
  fmt::print(stderr, "{}: {} (the first: {})\n", command, failed == 1 ? "1 save failed" : fmt::format("{} saves failed", failed),
             engine::SaveFailures::First());
  return code != 0 ? code : kExitFailure;
}

bool PrintContentError(const char* command) {
  try {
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
