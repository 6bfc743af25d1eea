#pragma once
// A quick reader of plain JSON text into the same nlohmann::json value the library's own parser
// makes, several times faster (that parser keeps each token's text for its messages and goes
// through every byte a few times; every process reads all its content at start-up).
//
// It only says yes where the library would make the very same value: the same number kinds
// (unsigned, signed, float, with an integer too large for its kind read as a float), the last
// of a repeated key, the same bytes in strings. Anything else - an error of any kind, a \u
// escape, a number beyond the double range, nesting deeper than kMaxDepth, a byte order mark -
// is left to the library, which then makes the value or the message.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonParser {
 public:
  static constexpr int kMaxDepth = 200;

  // True with `out` set when `text` is one JSON value read exactly as the library would read it;
  // false (with `out` untouched) when the library has to have its say.
  static bool TryParse(std::string_view text, nlohmann::json& out);

 private:
  explicit JsonParser(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}
  bool Value(nlohmann::json& out, int depth);
  bool Object(nlohmann::json& out, int depth);
  bool Array(nlohmann::json& out, int depth);
  bool String(std::string& out);
  bool Number(nlohmann::json& out);
  bool Word(std::string_view word);
  void SkipSpace();

  const char* p_;
  const char* end_;
};

}  // namespace engine
