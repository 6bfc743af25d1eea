#pragma once
// Terms and their translations, one column per language, read from a content
// file. Text terms translate to text; font terms translate to the name of the
// font asset a language is shown in.
//
// File form:
//   { "languages": [ { "name": "English", "code": "en" }, ... ],
//     "terms": { "PLAY": { "type": "Text", "translations": { "en": "PLAY", "es": "JUGAR" } },
//                "MainFont": { "type": "Font", "translations": { "en": "DejaVuSans" } } } }
// A language may leave a term out; lookups then fall back (see Localization).
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class TermType { Text, Font };

struct Language {
  std::string name;  // "English"
  std::string code;  // "en"
};

class LocalizationTable {
 public:
  // Reads a table; a malformed one throws std::runtime_error naming the source,
  // the field and what was expected.
  static LocalizationTable FromJson(const nlohmann::json& json, std::string_view sourceName);
  static LocalizationTable LoadFile(const std::string& path);

  const std::vector<Language>& Languages() const { return languages_; }
  // By name or code, case-insensitive; -1 when absent.
  int LanguageIndex(std::string_view nameOrCode) const;
  bool HasTerm(std::string_view term) const { return terms_.count(std::string(term)) != 0; }
  std::optional<TermType> TypeOf(std::string_view term) const;
  // The translation in one language; none when the term or that language's entry is missing.
  std::optional<std::string> Translation(std::string_view term, int languageIndex) const;
  std::vector<std::string> Terms() const;

  void AddLanguage(Language language);
  void SetTerm(std::string term, TermType type, int languageIndex, std::string translation);

 private:
  struct Entry {
    TermType type = TermType::Text;
    std::vector<std::optional<std::string>> translations;  // by language index
  };
  std::vector<Language> languages_;
  std::unordered_map<std::string, Entry> terms_;
};

}  // namespace engine
