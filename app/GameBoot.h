#pragma once
// Starts the game for a command, or says on stderr why it cannot (a broken flow graph,
// content file or item data file, each named by its error; the data folder in use) and
// gives none.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/ScratchDataDir.h"
#include "front/app/FrontApp.h"
#include "game/scenes/GameBootstrap.h"

namespace app {

// The program's exit codes: 0 done; 1 the work failed (a save, a level, the window); 2 bad
// input: a wrong command line or content that cannot be read.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadInput = 2;

std::unique_ptr<Orvn::GameBootstrap> BootGame(const char* command, const std::filesystem::path& dataDir);
// As above, on a scratch data folder: in memory, or the folder asked for with --data-dir.
std::unique_ptr<Orvn::GameBootstrap> BootGame(const char* command, const ScratchDataDir& data);
// The exit code for the last BootGame that gave none: kExitBadInput for bad content,
// kExitFailure otherwise (the data folder in use).
int BootFailure();
// Inside a catch: prints a content error (a content file, flow graph or item data file that
// cannot be read) as "<command>: <message>" and tells whether it was one.
bool PrintContentError(const char* command);
// A headless command's exit code: `code`, or kExitFailure when any save of the run failed
// (each kind of failure was logged once as it happened; this says how many there were).
// The count goes to `say` (a line without its newline) when given, else to stderr.
int ExitAfterSaves(const char* command, int code, const std::function<void(const std::string&)>& say = {});

// A view of the game drawn offscreen, silent, w x h pixels (pictures, icons); none, with the
// reason on stderr, when no offscreen drawing can be had here.
std::unique_ptr<front::FrontApp> OpenOffscreenView(const char* command, engine::Runtime& runtime, int w, int h);

}  // namespace app
