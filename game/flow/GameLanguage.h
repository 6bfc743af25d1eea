#pragma once
// The language the game is shown in: the term table is read at start-up, the
// player's choice (settings screen) is stored and comes back on the next start,
// and a language asked for on the command line wins for that run.
#include <filesystem>
#include <string>

namespace Orvn {

class GameLanguage {
 public:
  static constexpr const char* kTableFile = "localization/Localization.json";
  static constexpr const char* kPrefKey = "Language";

  // Installs the table and picks the language: `requested` (name or code) when set, else
  // the stored choice, else the table's first. Throws engine::ContentError on a table that
  // cannot be read, lacks a term the screens show, or does not have `requested`.
  static void Load(const std::filesystem::path& contentDir, const std::string& requested);
  // The next language of the table (after the last, the first), stored as the player's choice.
  static void SwitchToNext();
  // Switches and stores when the table has it; false otherwise.
  static bool Choose(const std::string& nameOrCode);
};

}  // namespace Orvn
