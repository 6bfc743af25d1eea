/*
 * Keeps one shared state, made on first use: the table, the index of the current language, the
 * listeners and the warnings already given. SetTable and SetCurrentLanguage store the new index
 * before they call Notify, so listeners that ask for a translation get the new language. Lookups
 * read the same state and return copies of the text.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kType = "Localization";

struct State {
  LocalizationTable table;
  int current = -1;
  std::vector<std::pair<int, std::function<void()>>> listeners;
  int nextToken = 1;
  std::set<std::pair<std::string, int>> warned;
};

State& S() {
  static State s;
  return s;
}

const std::string& Empty() {
  static const std::string empty;
  return empty;
}

void WarnOnce(std::string_view term, int language, std::string_view what) {
  // The insert succeeds only for a new pair of term and language, so a label that asks again and
  // again logs once, until SetTable or Reset empties the set.
  if (S().warned.insert({std::string(term), language}).second) Log::Warning(Log::Line(kType, what));
}

std::string Lookup(std::string_view term) {
  State& s = S();
  if (auto t = s.table.Translation(term, s.current)) return *t;
  // Skipped when the first language is the current one, as it has just been tried.
  if (s.current != 0)
    if (auto t = s.table.Translation(term, 0)) {
      WarnOnce(term, s.current,
               fmt::format("No {} translation for \"{}\"; showing {}", Localization::CurrentLanguage(), term,
                           s.table.Languages()[0].name));
      return *t;
    }
  WarnOnce(term, s.current, fmt::format("No translation for term \"{}\"; showing the term", term));
  return std::string(term);
}
}  // namespace

void Localization::SetTable(LocalizationTable table) {
  State& s = S();
  // The name is copied before the table goes, because an index means nothing in another table: if
  // "French" moves from place 1 to place 2, current must follow it to 2.
  std::string previous = s.current >= 0 ? s.table.Languages()[static_cast<size_t>(s.current)].name : "";
  s.table = std::move(table);
  s.warned.clear();
  int keep = previous.empty() ? -1 : s.table.LanguageIndex(previous);
  s.current = keep >= 0 ? keep : (s.table.Languages().empty() ? -1 : 0);
  Notify();
}

const LocalizationTable& Localization::Table() { return S().table; }

const std::string& Localization::CurrentLanguage() {
  State& s = S();
  return s.current >= 0 ? s.table.Languages()[static_cast<size_t>(s.current)].name : Empty();
}

const std::string& Localization::CurrentLanguageCode() {
  State& s = S();
  return s.current >= 0 ? s.table.Languages()[static_cast<size_t>(s.current)].code : Empty();
}

bool Localization::HasLanguage(std::string_view nameOrCode) { return S().table.LanguageIndex(nameOrCode) >= 0; }

bool Localization::SetCurrentLanguage(std::string_view nameOrCode) {
  int index = S().table.LanguageIndex(nameOrCode);
  if (index < 0) {
    Log::Warning(Log::Line(kType, fmt::format("No language \"{}\" in the localization table", nameOrCode)));
    return false;
  }
  S().current = index;
  Notify();
  return true;
}

std::string Localization::GetTranslation(std::string_view term) { return Lookup(term); }

bool Localization::TryGetTranslation(std::string_view term, std::string& out) {
  if (auto t = S().table.Translation(term, S().current)) {
    out = *t;
    return true;
  }
  return false;
}

std::string Localization::GetTranslatedFont(std::string_view fontTerm) { return Lookup(fontTerm); }

int Localization::AddListener(std::function<void()> listener) {
  int token = S().nextToken++;
  S().listeners.emplace_back(token, std::move(listener));
  return token;
}

void Localization::RemoveListener(int token) {
  auto& l = S().listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [token](auto& e) { return e.first == token; }), l.end());
}

void Localization::Notify() {
  // Listeners may come and go while the notification runs.
  auto snapshot = S().listeners;
  // The copy keeps the loop valid while listeners change the list. Each token is looked up in the
  // live list just before its call, so a listener removed by an earlier one is skipped, and one
  // added now is not part of this pass.
  for (auto& [token, fn] : snapshot) {
    auto& now = S().listeners;
    if (std::any_of(now.begin(), now.end(), [t = token](auto& e) { return e.first == t; }) && fn) fn();
  }
}

void Localization::Reset() {
  // Token numbering restarts at 1 as well, so tokens handed out earlier must not be used
  // afterwards.
  S() = State{};
}

}  // namespace engine
