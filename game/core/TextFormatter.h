#pragma once
// A formatter holds one value and writes it, as text, into text labels.
//
// Setting Value stores it and calls ValueUpdated, where each kind turns the
// value into text by its own rule and hands it to SetText. SetText pours the
// text into the pattern (the localized term's translation when
// useLocalizedString, else Format), replacing every {0}, upper-cases the result
// when toUpper, and writes it into each label that is set.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace Orvn {

// The pattern with every "{0}" replaced by `text`.
std::string ApplyTextPattern(std::string_view pattern, std::string_view text);
// Upper case for ASCII and the Latin-1 letters of UTF-8 text (so "niño" gives "NIÑO").
std::string ToUpperText(std::string_view text);

class TextFormatterBase : public engine::Component {
 public:
  engine::Ref<engine::Label> richText;  // the rich text label, may be absent
  engine::Ref<engine::Label> text;      // the plain interface label, may be absent
  bool useLocalizedString = false;
  std::string Format = "{0}";
  std::string localizedStringKey;
  bool toUpper = false;

  void SetText(std::string_view value);
  // The text the labels were last given.
  const std::string& ShownText() const { return shown_; }

 private:
  std::string shown_;
};

template <typename T>
class TextFormatter : public TextFormatterBase {
 public:
  using ValueType = T;
  T value{};

  const T& Value() const { return value; }
  void Value(const T& newValue) {
    value = newValue;
    ValueUpdated(value);
  }
  void Refresh() { ValueUpdated(value); }

  virtual void ValueUpdated(const T& val) = 0;
};

}  // namespace Orvn
