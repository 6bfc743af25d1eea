#include "engine/core/JsonParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Printable ASCII that stands for itself in a string: one look-up a byte, as most of content is
// in strings.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();
bool IsPlain(char c) { return kPlain[static_cast<unsigned char>(c)]; }

bool InRange(const char* p, const char* end, unsigned lo, unsigned hi) {
  return p < end && static_cast<unsigned char>(*p) >= lo && static_cast<unsigned char>(*p) <= hi;
}

// The length of the well-formed UTF-8 sequence of more than one byte at `p`, or 0: the ranges
// the library accepts (no overlong forms, no surrogates, nothing beyond U+10FFFF).
size_t Utf8Length(const char* p, const char* end) {
  const auto lead = static_cast<unsigned char>(*p);
  unsigned lo = 0x80, hi = 0xBF;
  size_t n = 0;
  if (lead >= 0xC2 && lead <= 0xDF) n = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) n = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) n = 4;
  else return 0;
  if (lead == 0xE0) lo = 0xA0;
  else if (lead == 0xED) hi = 0x9F;
  else if (lead == 0xF0) lo = 0x90;
  else if (lead == 0xF4) hi = 0x8F;
  if (!InRange(p + 1, end, lo, hi)) return 0;
  for (size_t i = 2; i < n; ++i)
    if (!InRange(p + i, end, 0x80, 0xBF)) return 0;
  return n;
}

}  // namespace

bool JsonParser::TryParse(std::string_view text, nlohmann::json& out) {
  JsonParser parser(text);
  nlohmann::json value;
  parser.SkipSpace();
  if (!parser.Value(value, 0)) return false;
  parser.SkipSpace();
  if (parser.p_ != parser.end_) return false;
  out = std::move(value);
  return true;
}

void JsonParser::SkipSpace() {
  while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
}

bool JsonParser::Value(nlohmann::json& out, int depth) {
  if (p_ == end_) return false;
  switch (*p_) {
    case '{': return depth < kMaxDepth && Object(out, depth + 1);
    case '[': return depth < kMaxDepth && Array(out, depth + 1);
    case '"': {
      std::string s;
      if (!String(s)) return false;
      out = std::move(s);
      return true;
    }
    case 't':
      out = true;
      return Word("true");
    case 'f':
      out = false;
      return Word("false");
    case 'n':
      out = nullptr;
      return Word("null");
    default: return Number(out);
  }
}

bool JsonParser::Object(nlohmann::json& out, int depth) {
  out = nlohmann::json::object();
  auto& members = *out.get_ptr<nlohmann::json::object_t*>();
  ++p_;
  SkipSpace();
  if (p_ < end_ && *p_ == '}') {
    ++p_;
    return true;
  }
  std::string key;
  for (;;) {
    if (p_ == end_ || *p_ != '"' || !String(key)) return false;
    SkipSpace();
    if (p_ == end_ || *p_ != ':') return false;
    ++p_;
    SkipSpace();
    // A repeated key keeps its last value, as with the library.
    if (!Value(members[std::move(key)], depth)) return false;
    SkipSpace();
    if (p_ == end_) return false;
    if (*p_ == '}') {
      ++p_;
      return true;
    }
    if (*p_ != ',') return false;
    ++p_;
    SkipSpace();
  }
}

bool JsonParser::Array(nlohmann::json& out, int depth) {
  out = nlohmann::json::array();
  auto& items = *out.get_ptr<nlohmann::json::array_t*>();
  ++p_;
  SkipSpace();
  if (p_ < end_ && *p_ == ']') {
    ++p_;
    return true;
  }
  for (;;) {
    if (!Value(items.emplace_back(), depth)) return false;
    SkipSpace();
    if (p_ == end_) return false;
    if (*p_ == ']') {
      ++p_;
      return true;
    }
    if (*p_ != ',') return false;
    ++p_;
    SkipSpace();
  }
}

bool JsonParser::String(std::string& out) {
  out.clear();
  ++p_;
  for (;;) {
    const char* run = p_;
    while (p_ < end_ && IsPlain(*p_)) ++p_;
    out.append(run, p_);
    if (p_ == end_) return false;
    if (*p_ == '"') {
      ++p_;
      return true;
    }
    if (*p_ == '\\') {
      if (++p_ == end_) return false;
      switch (*p_) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: return false;  // \u and what is no escape at all
      }
      ++p_;
      continue;
    }
    const size_t n = Utf8Length(p_, end_);  // control bytes and broken UTF-8 give 0
    if (n == 0) return false;
    out.append(p_, n);
    p_ += n;
  }
}

bool JsonParser::Number(nlohmann::json& out) {
  const char* start = p_;
  const bool negative = *p_ == '-';
  if (negative) ++p_;
  if (p_ == end_ || !IsDigit(*p_)) return false;
  if (*p_++ != '0')
    while (p_ < end_ && IsDigit(*p_)) ++p_;
  bool integer = true;
  if (p_ < end_ && *p_ == '.') {
    integer = false;
    if (++p_ == end_ || !IsDigit(*p_)) return false;
    while (p_ < end_ && IsDigit(*p_)) ++p_;
  }
  if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
    integer = false;
    if (++p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
    if (p_ == end_ || !IsDigit(*p_)) return false;
    while (p_ < end_ && IsDigit(*p_)) ++p_;
  }
  // Integers as the library keeps them, unsigned unless negative; one too large for its kind is
  // read as a float there too.
  if (integer && negative) {
    nlohmann::json::number_integer_t v = 0;
    if (std::from_chars(start, p_, v).ec == std::errc()) {
      out = v;
      return true;
    }
  } else if (integer) {
    nlohmann::json::number_unsigned_t v = 0;
    if (std::from_chars(start, p_, v).ec == std::errc()) {
      out = v;
      return true;
    }
  }
  // Correctly rounded, as the library's strtod; out of range is the library's error to report.
  nlohmann::json::number_float_t v = 0.0;
  const auto read = std::from_chars(start, p_, v);
  if (read.ec != std::errc() || read.ptr != p_ || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool JsonParser::Word(std::string_view word) {
  if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
  p_ += word.size();
  return true;
}

}  // namespace engine
