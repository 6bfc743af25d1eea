/*
 * Reads one offer's settings from content and reports values out of range, naming the field and
 * what it expects.
 */
#include "game/economy/offer/MultiplyCurrencyOfferAsset.h"

namespace Orvn {

void MultiplyCurrencyOfferAsset::Read(engine::FieldReader& r) {
  r.Optional("MinLevelsBetweenOffers", MinLevelsBetweenOffers);
  r.Required("Multiplier", Multiplier);
  r.Required("SpecialOfferMultiplier", SpecialOfferMultiplier);
  r.Optional("SpecialOfferChance", SpecialOfferChance);
  r.Required("LastForcedSpecialOfferDate", LastForcedSpecialOfferDate);
  // The range checks follow the reads, so they test the values just loaded, or the default where
  // an optional field is left out.
  if (Multiplier < 1) r.Fail("Multiplier", "a multiplier of 1 or more");
  if (SpecialOfferMultiplier < 1) r.Fail("SpecialOfferMultiplier", "a multiplier of 1 or more");
  if (SpecialOfferChance < 0.0f || SpecialOfferChance > 1.0f) r.Fail("SpecialOfferChance", "a chance from 0 to 1");
  if (MinLevelsBetweenOffers < 0) r.Fail("MinLevelsBetweenOffers", "0 or more levels");
}

}  // namespace Orvn
