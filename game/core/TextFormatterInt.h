#pragma once
// Shows value + AddToValue as a decimal number (a level counted from 0 shows from 1),
// then runs valueUpdated.
#include <cstdint>

#include "game/core/Callback.h"
#include "game/core/TextFormatter.h"

namespace Orvn {

class TextFormatterInt : public TextFormatter<int32_t> {
 public:
  int32_t AddToValue = 0;
  BoundCallbacks<> valueUpdated;

  void ValueUpdated(const int32_t& val) override;
};

}  // namespace Orvn
