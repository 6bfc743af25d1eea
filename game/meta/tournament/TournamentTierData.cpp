/*
 * Loads a tier from content and draws scores from its range, with the checks in Read upholding the
 * bounds that DrawScore relies on.
 */
#include "game/meta/tournament/TournamentTierData.h"

namespace Orvn {

int32_t TournamentTierData::DrawScore(Randomizer& randomizer) const {
  // Bounds 5 and 6 hold only 5, so the answer needs no draw; 5 and 7 can give 5 or 6.
  if (randomScoreMax <= randomScoreMin + 1) return randomScoreMin;
  return randomizer.Range(randomScoreMin, randomScoreMax);
}

void TournamentTierData::Read(engine::FieldReader& r) {
  r.Required("highestRank", highestRank);
  r.Required("title", title);
  r.Optional("icon", icon);
  r.Optional("backgroundColor", backgroundColor);
  r.Optional("rewards", rewards);
  r.Required("randomScoreMin", randomScoreMin);
  r.Required("randomScoreMax", randomScoreMax);
  // Starting at 1 leaves rank 0 free to mean unranked.
  if (highestRank < 1) r.Fail("highestRank", "a rank of 1 or more, found " + std::to_string(highestRank));
  if (randomScoreMax < randomScoreMin) {
    r.Fail("randomScoreMax", "a bound at least randomScoreMin (" + std::to_string(randomScoreMin) + "), found " +
                                 std::to_string(randomScoreMax));
  }
}

}  // namespace Orvn
