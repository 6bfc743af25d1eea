#pragma once
// The game's localization: the current table and language, term lookup and
// the "localize" notification that runs whenever the language (or the table)
// changes, so labels and fonts can refresh.
//
// Lookup falls back step by step: the current language, then the table's
// first language, then the term itself. Each fallback warns once per term and
// language, so a missing translation shows up in the log without flooding it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/LocalizationTable.h"

namespace engine {

class Localization {
 public:
  static constexpr std::string_view kLocalizeNotification = "localize";

  // Replaces the table; the current language is kept when the new table has it,
  // else it becomes the table's first. Runs the "localize" notification.
  static void SetTable(LocalizationTable table);
  static const LocalizationTable& Table();

  // The current language's name ("English"); empty without a table.
  static const std::string& CurrentLanguage();
  static const std::string& CurrentLanguageCode();
  static bool HasLanguage(std::string_view nameOrCode);
  // Switches when the table has the language (name or code) and runs the
  // "localize" notification; returns false and changes nothing otherwise.
  static bool SetCurrentLanguage(std::string_view nameOrCode);

  // The translation, with fallback (see above).
  static std::string GetTranslation(std::string_view term);
  // The translation in the current language only; false when there is none.
  static bool TryGetTranslation(std::string_view term, std::string& out);
  // The font asset name for a font term, with the same fallback.
  static std::string GetTranslatedFont(std::string_view fontTerm);

  // Listeners of the "localize" notification; returns a token for RemoveListener.
  static int AddListener(std::function<void()> listener);
  static void RemoveListener(int token);
  static void Notify();

  // No table, no listeners (tests).
  static void Reset();
};

}  // namespace engine
