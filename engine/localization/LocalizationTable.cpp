/*
 * Holds each term's translations in a list indexed like the languages, and fills it from JSON.
 * LoadFile reads and parses the text, then FromJson checks it and builds the table through
 * AddLanguage and SetTerm. The first problem throws, so a caller gets a complete table or none.
 * Languages have to be added before the terms that use them, since SetTerm refuses an index that
 * is not listed yet.
 */
#include "engine/localization/LocalizationTable.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/FileText.h"

namespace engine {

namespace {
// Compares byte by byte, ignoring case. The casts matter: std::tolower is undefined for negative
// values other than EOF, and the bytes of accented UTF-8 letters may be negative as char.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Being noreturn, it lets the checks below use a value right after testing it. A message reads
// like: table.json: field "languages[0].code": expected a non-empty text.
[[noreturn]] void Fail(std::string_view source, std::string_view field, std::string_view expected) {
  throw std::runtime_error(fmt::format("{}: field \"{}\": expected {}", source, field, expected));
}
}  // namespace

int LocalizationTable::LanguageIndex(std::string_view nameOrCode) const {
  for (size_t i = 0; i < languages_.size(); ++i)
    if (SameLetters(languages_[i].name, nameOrCode) || SameLetters(languages_[i].code, nameOrCode))
      return static_cast<int>(i);
  return -1;
}

std::optional<TermType> LocalizationTable::TypeOf(std::string_view term) const {
  auto it = terms_.find(std::string(term));
  if (it == terms_.end()) return std::nullopt;
  return it->second.type;
}

std::optional<std::string> LocalizationTable::Translation(std::string_view term, int languageIndex) const {
  auto it = terms_.find(std::string(term));
  if (it == terms_.end() || languageIndex < 0) return std::nullopt;
  const auto& t = it->second.translations;
  // A term's list is sized when the term is set, so a language added later may lie past its end
  // and counts as having no translation.
  if (static_cast<size_t>(languageIndex) >= t.size()) return std::nullopt;
  return t[static_cast<size_t>(languageIndex)];
}

std::vector<std::string> LocalizationTable::Terms() const {
  std::vector<std::string> out;
  for (auto& [k, v] : terms_) out.push_back(k);
  std::sort(out.begin(), out.end());
  return out;
}

void LocalizationTable::AddLanguage(Language language) { languages_.push_back(std::move(language)); }

void LocalizationTable::SetTerm(std::string term, TermType type, int languageIndex, std::string translation) {
  // Checked before the term is touched, so a bad index adds no entry and leaves the table as it
  // was.
  if (languageIndex < 0 || static_cast<size_t>(languageIndex) >= languages_.size())
    throw std::out_of_range(fmt::format("no language {} for term \"{}\"", languageIndex, term));
  Entry& e = terms_[std::move(term)];
  e.type = type;
  // With three languages, setting index 1 of a new term makes three slots and fills the middle
  // one; later calls fill the others without resizing.
  if (e.translations.size() < languages_.size()) e.translations.resize(languages_.size());
  e.translations[static_cast<size_t>(languageIndex)] = std::move(translation);
}

LocalizationTable LocalizationTable::FromJson(const nlohmann::json& json, std::string_view source) {
  LocalizationTable table;
  if (!json.is_object()) Fail(source, "(root)", "an object with \"languages\" and \"terms\"");
  auto langs = json.find("languages");
  if (langs == json.end() || !langs->is_array() || langs->empty())
    Fail(source, "languages", "a non-empty array of { \"name\", \"code\" }");
  for (size_t i = 0; i < langs->size(); ++i) {
    const auto& l = (*langs)[i];
    std::string field = fmt::format("languages[{}]", i);
    // The order of these tests matters: operator[] on a const json object needs the key to exist,
    // so contains comes first.
    if (!l.is_object() || !l.contains("name") || !l["name"].is_string() || l["name"].get<std::string>().empty())
      Fail(source, field + ".name", "a non-empty text");
    if (!l.contains("code") || !l["code"].is_string() || l["code"].get<std::string>().empty())
      Fail(source, field + ".code", "a non-empty text");
    Language lang{l["name"].get<std::string>(), l["code"].get<std::string>()};
    // LanguageIndex matches names and codes alike, ignoring case, so a name equal to an earlier
    // language's code is refused too. Each name or code then leads to one language.
    if (table.LanguageIndex(lang.name) >= 0 || table.LanguageIndex(lang.code) >= 0)
      Fail(source, field, fmt::format("a language not listed before (\"{}\" repeats)", lang.name));
    table.AddLanguage(std::move(lang));
  }
  auto terms = json.find("terms");
  if (terms == json.end() || !terms->is_object()) Fail(source, "terms", "an object of terms");
  for (auto& [term, body] : terms->items()) {
    std::string field = "terms." + term;
    if (term.empty()) Fail(source, "terms", "no empty term names");
    if (!body.is_object()) Fail(source, field, "an object with \"translations\"");
    TermType type = TermType::Text;
    // A missing type leaves the term as Text; a value that is not a string equals neither name and
    // fails.
    if (auto t = body.find("type"); t != body.end()) {
      if (*t == "Text")
        type = TermType::Text;
      else if (*t == "Font")
        type = TermType::Font;
      else
        Fail(source, field + ".type", "\"Text\" or \"Font\"");
    }
    auto tr = body.find("translations");
    if (tr == body.end() || !tr->is_object()) Fail(source, field + ".translations", "an object by language code");
    // A term whose translations object is empty never reaches SetTerm, so the table does not
    // contain it.
    for (auto& [code, text] : tr->items()) {
      // Codes must match exactly here, unlike in LanguageIndex: with "en" listed, a key "EN" is
      // refused.
      int index = -1;
      for (size_t i = 0; i < table.languages_.size(); ++i)
        if (table.languages_[i].code == code) index = static_cast<int>(i);
      if (index < 0) Fail(source, field + ".translations." + code, "a language code listed in \"languages\"");
      if (!text.is_string()) Fail(source, field + ".translations." + code, "a text");
      table.SetTerm(term, type, index, text.get<std::string>());
    }
  }
  return table;
}

LocalizationTable LocalizationTable::LoadFile(const std::string& path) {
  // A missing file, a failed read and malformed JSON each get their own message, and the path
  // becomes the source named in FromJson's errors.
  FileText::Result text = FileText::Read(path);
  if (!text.exists) throw std::runtime_error(fmt::format("{}: cannot open the localization table", path));
  if (!text.error.empty()) throw std::runtime_error(fmt::format("{}: cannot read the localization table ({})", path, text.error));
  nlohmann::json json;
  std::string error;
  if (!FileText::ParseJson(text.contents, json, error)) throw std::runtime_error(fmt::format("{}: not valid JSON ({})", path, error));
  return FromJson(json, path);
}

}  // namespace engine
