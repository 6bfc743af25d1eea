#pragma once
// Starts the game for a command, or says on stderr why it cannot (a broken flow graph,
// content file or item data file, each named by its error) and gives none.
#include <filesystem>
#include <memory>

#include "app/ScratchDataDir.h"
#include "front/app/FrontApp.h"
#include "game/scenes/GameBootstrap.h"

namespace app {

std::unique_ptr<Orvn::GameBootstrap> BootGame(const char* command, const std::filesystem::path& dataDir);
// As above, on a scratch data folder: in memory, or the folder asked for with --data-dir.
std::unique_ptr<Orvn::GameBootstrap> BootGame(const char* command, const ScratchDataDir& data);

// A view of the game drawn offscreen, silent, w x h pixels (pictures, icons); none, with the
// reason on stderr, when no offscreen drawing can be had here.
std::unique_ptr<front::FrontApp> OpenOffscreenView(const char* command, engine::Runtime& runtime, int w, int h);

}  // namespace app
