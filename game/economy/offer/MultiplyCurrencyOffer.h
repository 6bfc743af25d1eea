#pragma once
// One offer's state for the run: levels since it was last accepted and whether
// the current offer is special. Only the forced-special day outlives the run.
#include <cstdint>
#include <functional>
#include <string>

#include "game/core/SharedVariables.h"

namespace Orvn {

class MultiplyCurrencyOfferAsset;

class MultiplyCurrencyOffer {
 public:
  explicit MultiplyCurrencyOffer(MultiplyCurrencyOfferAsset& settings);

  MultiplyCurrencyOfferAsset* Settings;
  UDateTimeVariable* LastForcedSpecialOfferDate;
  int32_t LevelsSinceLastAcceptedOffer = 0;
  bool IsSpecialOffer = false;

  // Once per completed level.
  void UpdateMultiplyCurrencyOffer();
  int32_t CurrentMultiplier() const;

  // The uniform draw from 0 to 1 of the special chance (tests fix it).
  std::function<float()> random;
  // Diagnostic lines; silent unless set.
  std::function<void(const std::string&)> logHook;

 private:
  void Log(const std::string& line) const {
    if (logHook) logHook(line);
  }
};

}  // namespace Orvn
