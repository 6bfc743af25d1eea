#pragma once
// The settings of one multiply-gems offer: its multipliers, how often a special
// one comes, and the stored day of the last forced special offer.
#include <cstdint>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldReader.h"
#include "game/core/SharedVariables.h"

namespace Orvn {

class MultiplyCurrencyOfferAsset : public engine::DataAsset {
 public:
  int32_t MinLevelsBetweenOffers = 3;
  int32_t Multiplier = 2;
  int32_t SpecialOfferMultiplier = 3;
  float SpecialOfferChance = 0.33f;
  engine::Ref<UDateTimeVariable> LastForcedSpecialOfferDate;

  void Read(engine::FieldReader& r) override;
};

}  // namespace Orvn
