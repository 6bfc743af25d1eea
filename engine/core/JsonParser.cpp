#include "engine/core/JsonParser.h"

#include <string>

#include <simdjson.h>

namespace engine {
namespace {

// "-0" is an integer to the library, signed, where simdjson's zero does not say which it read.
bool HasNegativeZeroInteger(std::string_view text) {
  for (size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2)) {
    const size_t next = at + 2;
    if (next == text.size() || (text[next] != '.' && text[next] != 'e' && text[next] != 'E')) return true;
  }
  return false;
}

void Copy(simdjson::dom::element from, nlohmann::json& out) {
  using Type = simdjson::dom::element_type;
  switch (from.type()) {
    case Type::OBJECT: {
      out = nlohmann::json::object();
      auto& members = *out.get_ptr<nlohmann::json::object_t*>();
      // A repeated key keeps its last value, as with the library.
      for (simdjson::dom::key_value_pair member : simdjson::dom::object(from))
        Copy(member.value, members[std::string(member.key)]);
      return;
    }
    case Type::ARRAY: {
      out = nlohmann::json::array();
      auto& items = *out.get_ptr<nlohmann::json::array_t*>();
      for (simdjson::dom::element item : simdjson::dom::array(from)) Copy(item, items.emplace_back());
      return;
    }
    case Type::STRING: out = std::string(std::string_view(from)); return;
    // The library keeps an integer unsigned unless it is negative.
    case Type::INT64: {
      const int64_t v = int64_t(from);
      if (v < 0) out = nlohmann::json::number_integer_t{v};
      else out = nlohmann::json::number_unsigned_t(v);
      return;
    }
    case Type::UINT64: out = nlohmann::json::number_unsigned_t{uint64_t(from)}; return;
    case Type::DOUBLE: out = nlohmann::json::number_float_t{double(from)}; return;
    case Type::BOOL: out = bool(from); return;
    case Type::NULL_VALUE: out = nullptr; return;
  }
}

// The deepest nesting simdjson takes unless told otherwise.
static_assert(JsonParser::kMaxDepth == simdjson::DEFAULT_MAX_DEPTH);

}  // namespace

bool JsonParser::TryParse(std::string_view text, nlohmann::json& out) {
  if (HasNegativeZeroInteger(text)) return false;
  simdjson::dom::element root;
  // One a thread, kept: its buffers grow to the largest text once.
  thread_local simdjson::dom::parser parser;
  if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return false;
  nlohmann::json value;
  Copy(root, value);
  out = std::move(value);
  return true;
}

}  // namespace engine
