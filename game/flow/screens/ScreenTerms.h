#pragma once
// The localization terms the screens show. Start-up refuses a table that lacks one
// in any of its languages, so a screen never shows a bare term.
#include <array>
#include <string_view>

namespace Orvn {

struct ScreenTerms {
  static constexpr const char* kMainFont = "MainFont";
  // "LEVEL" is a pattern: {0} is the level number.
  static constexpr const char* kLevel = "LEVEL";
  static constexpr std::array<std::string_view, 25> kAll = {
      "MainFont", "LEVEL",      "EVENT",    "TAP_TO_PLAY",   "SETTINGS",       "SOUND",        "HAPTICS",
      "LANGUAGE", "LANGUAGE_NAME", "OK",    "DRAG_HINT",     "LEVEL_COMPLETE", "GEM_RUSH",     "OBSTACLE_RUN",
      "MULTIPLY_GEMS", "CONTINUE", "PAUSED", "RESUME",       "AD_NOT_WATCHED", "REVIVE", "RETRY", "HOME", "RESTART",
      "PLAY", "GOLD_ICON"};
};

}  // namespace Orvn
