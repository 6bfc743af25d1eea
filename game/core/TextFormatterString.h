#pragma once
// Shows a text as it is (through the pattern).
#include <string>

#include "game/core/TextFormatter.h"

namespace Orvn {

class TextFormatterString : public TextFormatter<std::string> {
 public:
  void ValueUpdated(const std::string& val) override { SetText(val); }
};

}  // namespace Orvn
