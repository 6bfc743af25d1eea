#include "app/GameBoot.h"

#include <fmt/format.h>

#include "app/Command.h"
#include "engine/assets/ContentError.h"
#include "engine/flow/FlowGraphError.h"
#include "engine/itemdata/ItemDataTables.h"
#include "game/services/ads/Corvelkit.h"
#include "game/services/review/RatePopup.h"
#include "game/services/store/StoreKit.h"

namespace app {

namespace {

std::unique_ptr<Orvn::GameBootstrap> Boot(const char* command, const std::filesystem::path& dataDir, bool inMemory) {
  const auto& g = Globals();
  if (!g.ads.empty()) Corvel::Corvelkit::Instance().standingOutcome = Corvel::ParseAdOutcome(g.ads);
  if (!g.store.empty()) Orvn::StoreKit::Instance().standingOutcome = Orvn::ParseStoreOutcome(g.store);
  if (!g.review.empty())
    if (auto answer = Orvn::ParseRateAnswer(g.review)) Orvn::RatePopup::Instance().answer = *answer;
  try {
    Orvn::BootOptions options{
        .contentDir = g.contentDir, .dataDir = dataDir, .inMemory = inMemory, .remoteConfig = g.remoteConfig};
    options.language = g.language;
    return std::make_unique<Orvn::GameBootstrap>(std::move(options));
  } catch (const engine::flow::FlowGraphError& e) {
    fmt::print(stderr, "{}: {}\n", command, e.what());
  } catch (const engine::ContentError& e) {
    fmt::print(stderr, "{}: {}\n", command, e.what());
  } catch (const engine::ItemDataError& e) {
    fmt::print(stderr, "{}: {}\n", command, e.what());
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<Orvn::GameBootstrap> BootGame(const char* command, const std::filesystem::path& dataDir) {
  return Boot(command, dataDir, false);
}

std::unique_ptr<Orvn::GameBootstrap> BootGame(const char* command, const ScratchDataDir& data) {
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
