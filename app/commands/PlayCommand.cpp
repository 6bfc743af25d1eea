// `skateline play`: the game in a window, from the splash screen. The mouse is the
// finger: press and drag to spread or close the skates, click to press buttons. The
// arrows (or A/D) steer as a drag would, Space or Enter presses the main button, Escape
// pauses a run or goes back; the backquote key opens the debug console.
#include <fmt/format.h>

#include <cstdio>

#include "app/Command.h"
#include "app/GameBoot.h"
#include "front/app/FrontApp.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/GameSegmentTemplates.h"

namespace {

struct PlayOptions {
  std::string size = "540x960";
  bool mute = false;
};

int RunPlay(const PlayOptions& o) {
  int w = 0, h = 0;
  if (std::sscanf(o.size.c_str(), "%dx%d", &w, &h) != 2 || w < 100 || h < 100 || w > 8192 || h > 8192) {
    fmt::print(stderr, "play: --size must look like 540x960 (each side 100 to 8192), not \"{}\"\n", o.size);
    return 2;
  }
  const auto& g = app::Globals();
  Orvn::GameSegmentTemplates::RegisterFactory();
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("play", g.dataDir);
  if (!boot) return app::BootFailure();
  std::unique_ptr<front::FrontApp> window;
  try {
    window = std::make_unique<front::FrontApp>(boot->runtime(),
                                               front::FrontOptions{.window = {.width = w, .height = h}, .sound = !o.mute});
  } catch (const std::exception& e) {
    fmt::print(stderr, "play: {}\n(with no display, try: xvfb-run -a ./dev play)\n", e.what());
    return 1;
  }
  boot->Start();
  return window->Run();
}

app::CommandRegistry::Add playCommand("play", [](CLI::App& root) {
  static PlayOptions o;
  o = {};  // the defaults at every set-up of the command line
  auto* cmd = root.add_subcommand("play", "Play the game in a window (drag or arrows/A-D steer, Space/Enter confirm, Escape pauses or goes back)");
  cmd->add_option("--size", o.size, "Window size in pixels, WIDTHxHEIGHT (portrait by default)");
  cmd->add_flag("--mute", o.mute, "Play without sound");
  cmd->callback([] { app::ExitCode() = RunPlay(o); });
});

}  // namespace
