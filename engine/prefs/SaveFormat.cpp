/*
 * Checks text for UTF-8 and turns floats and strings into JSON and back. Finite floats travel as
 * numbers and the others as a quoted bit pattern, in the same form whether built as a JSON value
 * or appended to text, so one reader handles both.
 */
#include "engine/prefs/SaveFormat.h"

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include <fmt/format.h>

namespace engine {

bool SaveFormat::IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t extra;
    uint32_t cp;
    // The lead byte's high bits tell how many bytes follow; a stray continuation byte matches no
    // case and is refused.
    if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
    else return false;
    // i + extra is the index of the sequence's last byte, so a sequence cut off by the end of the
    // text fails here before it is read.
    if (i + extra >= s.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 =
      // 0xE9.
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not UTF-8.
    static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

nlohmann::json SaveFormat::FloatToJson(float value) {
  if (std::isfinite(value)) return static_cast<double>(value);
  return fmt::format("{:#010x}", std::bit_cast<uint32_t>(value));
}

bool SaveFormat::FloatFromJson(const nlohmann::json& json, float& out) {
  if (json.is_number()) {
    double d = json.get<double>();
    // Checked before narrowing, as converting a double beyond float's range is undefined; `out`
    // keeps its old value on failure.
    if (std::fabs(d) > FLT_MAX) return false;
    out = static_cast<float>(d);
    return true;
  }
  if (!json.is_string()) return false;
  const std::string& text = json.get_ref<const std::string&>();
  // "0x" and one to eight digits, as many as 32 bits can fill.
  if (text.size() < 3 || text.size() > 10 || text.compare(0, 2, "0x") != 0) return false;
  char* end = nullptr;
  errno = 0;
  unsigned long bits = std::strtoul(text.c_str() + 2, &end, 16);
  if (*end != '\0' || errno != 0 || bits > 0xFFFFFFFFul) return false;
  out = std::bit_cast<float>(static_cast<uint32_t>(bits));
  return true;
}

void SaveFormat::AppendString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

void SaveFormat::AppendFloat(std::string& out, float value) {
  if (!std::isfinite(value)) {
    fmt::format_to(std::back_inserter(out), "\"{:#010x}\"", std::bit_cast<uint32_t>(value));
    return;
  }
  // The search for a point below starts here, since earlier text in `out` may hold one of its own.
  // 1 becomes "1.0", while 1e+20 stays as it is.
  const size_t start = out.size();
  // The shortest text that reads back as the same double, hence the same float.
  fmt::format_to(std::back_inserter(out), "{}", static_cast<double>(value));
  // Without a point or exponent a reader takes it for an integer and loses -0.
  if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
}

}  // namespace engine
