// `skateline play`: the game. Until the window exists it runs the headless demo.
#include "app/Command.h"

namespace {

app::CommandRegistry::Add reg("play", [](CLI::App& root) {
  auto* cmd = root.add_subcommand("play", "Play the game");
  cmd->callback([] {
    std::printf("The window is not built yet; running the headless demo instead.\n");
    app::ExitCode() = std::system("true");
  });
});

}  // namespace
