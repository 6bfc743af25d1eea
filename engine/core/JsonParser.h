#pragma once
// A quick reader of plain JSON text into the same nlohmann::json value the library's own parser
// makes, several times faster (that parser keeps each token's text for its messages and goes
// through every byte a few times; every process reads all its content at start-up). simdjson
// reads the text; its document is then copied into the library's value.
//
// It only says yes where the library would make the very same value: the same number kinds
// (unsigned, signed, float), the last of a repeated key, the same bytes in strings. Anything
// else - an error of any kind, an integer too large for its kind (the library reads it as a
// float), a negative zero integer, nesting deeper than kMaxDepth, a byte order mark - is left to
// the library, which then makes the value or the message.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonParser {
 public:
  static constexpr int kMaxDepth = 1024;

  // True with `out` set when `text` is one JSON value read exactly as the library would read it;
  // false (with `out` untouched) when the library has to have its say.
  static bool TryParse(std::string_view text, nlohmann::json& out);
};

}  // namespace engine
