#pragma once
// One level's row of `sim --json`, as a line of JSON (without its newline). `record` hands the
// same row on with its own, so the balance report reads either.
#include <string>

#include "game/scenes/HeadlessRun.h"

namespace app {

std::string SimRowJson(const Orvn::LevelRunResult& r);

}  // namespace app
