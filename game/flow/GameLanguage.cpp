/*
 * Reads and checks the term table at start-up, installs it, and then applies the requested or the
 * stored language. Later changes go through Choose, which SwitchToNext also uses, so a language is
 * stored only after the localization system has accepted it.
 */
#include "game/flow/GameLanguage.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/screens/ScreenTerms.h"

namespace Orvn {

namespace {
// Builds the list for the error text, in the form "English (en), German (de)"; the separator is
// left out while the list is still empty.
std::string LanguageList(const engine::LocalizationTable& table) {
  std::string list;
  for (const auto& l : table.Languages()) list += fmt::format("{}{} ({})", list.empty() ? "" : ", ", l.name, l.code);
  return list;
}
}  // namespace

// Every check that throws runs on the local table before it is installed, so a failed load leaves
// the previous table and language in place.
void GameLanguage::Load(const std::filesystem::path& contentDir, const std::string& requested) {
  const std::string file = (contentDir / kTableFile).string();
  engine::LocalizationTable table;
  try {
    table = engine::LocalizationTable::LoadFile(file);
  } catch (const std::runtime_error& e) {
    throw engine::ContentError(e.what());
  }
  if (table.Languages().empty()) throw engine::ContentError::At(file, "", "languages", "at least one language");
  // Tries the term in each language, so one missing translation in one language is enough to stop
  // the load.
  auto check = [&](std::string_view term) {
    for (int i = 0; i < static_cast<int>(table.Languages().size()); ++i)
      if (!table.Translation(term, i))
        throw engine::ContentError(fmt::format("{}: term \"{}\" has no {} translation (a screen shows it)", file,
                                               term, table.Languages()[static_cast<size_t>(i)].name));
  };
  for (std::string_view term : ScreenTerms::kAll) check(term);
  for (std::string_view term : ScreenTerms::kMore) check(term);
  if (!requested.empty() && table.LanguageIndex(requested) < 0)
    throw engine::ContentError(
        fmt::format("unknown language \"{}\"; the game has {}", requested, LanguageList(table)));
  const std::string stored = engine::PreferenceStore::Current().GetString(kPrefKey);
  // The table is moved away here; checks that read the local one must stay above this line.
  engine::Localization::SetTable(std::move(table));
  // A requested language is used for this run without being stored, so the player's own choice
  // survives it.
  const std::string& wanted = requested.empty() ? stored : requested;
  if (!wanted.empty() && !engine::Localization::SetCurrentLanguage(wanted))
    engine::Log::Warning(fmt::format("[GameLanguage] - the stored language \"{}\" is not in the table", wanted));
}

void GameLanguage::SwitchToNext() {
  const auto& table = engine::Localization::Table();
  const auto& languages = table.Languages();
  if (languages.empty()) return;
  const int current = table.LanguageIndex(engine::Localization::CurrentLanguageCode());
  // With three languages, index 2 gives (2 + 1) % 3 = 0, back to the first; an index of -1 also
  // gives 0.
  const auto next = static_cast<size_t>((current + 1) % static_cast<int>(languages.size()));
  Choose(languages[next].code);
}

bool GameLanguage::Choose(const std::string& nameOrCode) {
  if (!engine::Localization::SetCurrentLanguage(nameOrCode)) return false;
  // Stores the code even when the caller passed a name, so the preference has one form.
  engine::PreferenceStore::Current().SetString(kPrefKey, engine::Localization::CurrentLanguageCode());
  return true;
}

}  // namespace Orvn
