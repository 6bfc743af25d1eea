/*
 * Substitutes a value into a pattern and optionally upper-cases the outcome. SetText chains the
 * two free functions and stores the result before writing to the labels, so ShownText is up to
 * date even when neither label is set.
 */
#include "game/core/TextFormatter.h"

#include "engine/localization/Localization.h"

namespace Orvn {

std::string ApplyTextPattern(std::string_view pattern, std::string_view text) {
  static constexpr std::string_view kPlaceholder = "{0}";
  std::string out;
  out.reserve(pattern.size() + text.size());
  size_t from = 0;
  for (size_t at = pattern.find(kPlaceholder); at != std::string_view::npos; at = pattern.find(kPlaceholder, from)) {
    out.append(pattern.substr(from, at - from));
    out.append(text);
    // Searching resumes in the pattern, not in the output, so a value that itself contains {0} is
    // copied literally.
    from = at + kPlaceholder.size();
  }
  out.append(pattern.substr(from));
  return out;
}

std::string ToUpperText(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < out.size()) {
      // U+00E0..U+00FE (a grave .. thorn, but not the division sign) map 0x20 down.
      unsigned char next = static_cast<unsigned char>(out[i + 1]);
      // é, bytes C3 A9, becomes C3 89: the length stays the same, so editing in place works.
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
      ++i;
    }
  }
  return out;
}

void TextFormatterBase::SetText(std::string_view value) {
  std::string pattern = useLocalizedString ? engine::Localization::GetTranslation(localizedStringKey) : Format;
  std::string result = ApplyTextPattern(pattern, value);
  // Runs after substitution, so the pattern's own letters are upper-cased too.
  if (toUpper) result = ToUpperText(result);
  shown_ = result;
  if (engine::Label* label = richText.Get()) label->SetText(result);
  if (engine::Label* label = text.Get()) label->SetText(result);
}

}  // namespace Orvn
