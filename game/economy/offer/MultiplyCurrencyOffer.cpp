/*
 * Decides after each level whether the offer is special, which in turn picks the multiplier. Once
 * enough levels have passed, the first update of a new day forces a special offer, and later ones
 * that day draw by chance.
 */
#include "game/economy/offer/MultiplyCurrencyOffer.h"

#include <fmt/format.h>

#include "game/core/DateTime.h"
#include "game/core/GlobalRandomSource.h"
#include "game/economy/offer/MultiplyCurrencyOfferAsset.h"

namespace Orvn {

MultiplyCurrencyOffer::MultiplyCurrencyOffer(MultiplyCurrencyOfferAsset& settings)
    : Settings(&settings), LastForcedSpecialOfferDate(settings.LastForcedSpecialOfferDate.Get()) {}

int32_t MultiplyCurrencyOffer::CurrentMultiplier() const {
  return IsSpecialOffer ? Settings->SpecialOfferMultiplier : Settings->Multiplier;
}

void MultiplyCurrencyOffer::UpdateMultiplyCurrencyOffer() {
  const DateTime today = DateTime::Now().Date();
  // The day is what counts: a date stored with its hour would hold tomorrow's offer back
  // until that hour, so both sides are taken at midnight.
  const DateTime last = LastForcedSpecialOfferDate ? LastForcedSpecialOfferDate->Value().dateTime.Date() : DateTime();
  const double days = (today - last).TotalDays();
  Log(fmt::format("Last forced special offer {0} days ago", days));
  ++LevelsSinceLastAcceptedOffer;
  // With a minimum of 3, the first two updates only count and leave IsSpecialOffer as it was; from
  // the third on, each update decides afresh until the count is reset.
  if (LevelsSinceLastAcceptedOffer >= Settings->MinLevelsBetweenOffers) {
    if (days >= 1.0) {
      // Storing today makes the next update count 0 days, so it draws instead of forcing again.
      if (LastForcedSpecialOfferDate) LastForcedSpecialOfferDate->Value(UDateTime(today));
      IsSpecialOffer = true;
    } else {
      const float draw = random ? random() : GlobalRandomSource::Value();
      // With a chance of 0.33, a draw of 0.2 is special and 0.5 is not.
      IsSpecialOffer = Settings->SpecialOfferChance > draw;
    }
  }
  Log(fmt::format("Offer Updated - {0}: {1}, {2}: {3}, {4}: {5}", "LevelsSinceLastAcceptedOffer",
                  LevelsSinceLastAcceptedOffer, "Multiplier", Settings->Multiplier, "IsSpecialOffer", IsSpecialOffer));
}

}  // namespace Orvn
