#pragma once
// Starts the game for a command, or says on stderr why it cannot (a broken flow graph,
// content file or item data file, each named by its error) and gives none.
#include <filesystem>
#include <memory>

#include "game/scenes/GameBootstrap.h"

namespace app {

std::unique_ptr<Orvn::GameBootstrap> BootGame(const char* command, const std::filesystem::path& dataDir);

}  // namespace app
