/*
 * Initialize replaces the stored end date once it has passed, and ScoreSeed is computed from that
 * date. RankPlayers writes ranks into the shared entrants, and the tier and reward lookups start
 * from a rank, so GetPlayersWithTier reflects whatever ranks were last written.
 */
#include "game/meta/tournament/Tournament.h"

#include <algorithm>

#include "engine/prefs/PreferenceStore.h"

namespace Orvn {

bool Tournament::TournamentRunningNow() const { return DateTime::Now() < EndDate(); }

void Tournament::Initialize() {
  if (!TournamentRunningNow()) SetNewEndDate();
}

void Tournament::SetNewEndDate() {
  const DateTime now = DateTime::Now();
  const DateTime today = now.Date();
  const TimeSpan hour = TournamentEndHour.timeSpan;
  // With an end hour of 20:00, a call at 19:59 gives today at 20:00, and one at exactly 20:00
  // gives tomorrow.
  const DateTime end = (now - today) < hour ? today + hour : today + TimeSpan(TimeSpan::TicksPerDay) + hour;
  TournamentEndDate.Value(UDateTime(end));
  engine::PreferenceStore::Current().Flush();  // a stored date is not written through by itself
}

TournamentTierData* Tournament::GetTierForRank(int rank) const {
  const TournamentTierDataCollection* tiers = AvailableTiers.Get();
  if (!tiers || tiers->Count() == 0) return nullptr;
  if (rank <= 0) return (*tiers)[tiers->Count() - 1].Get();
  // The search runs from the back and relies on tiers sorted by rising highestRank. With 1, 4 and
  // 11, rank 5 passes over 11 and stops at 4.
  for (size_t i = tiers->Count(); i-- > 0;) {
    TournamentTierData* tier = (*tiers)[i].Get();
    if (tier && tier->highestRank <= rank) return tier;
  }
  return nullptr;
}

std::vector<PlayerPtr> Tournament::GetPlayersWithTier(const TournamentTierData* tier) const {
  std::vector<PlayerPtr> out;
  if (!tier || !PlayerCollection.Get()) return out;
  for (const PlayerPtr& p : *PlayerCollection.Get()) {
    if (p && GetTierForRank(p->Rank()) == tier) out.push_back(p);
  }
  return out;
}

void Tournament::RankPlayers() {
  TournamentPlayerDataCollection* players = PlayerCollection.Get();
  if (!players) return;
  std::vector<PlayerPtr> order = players->ToArray();
  std::stable_sort(order.begin(), order.end(),
                   [](const PlayerPtr& a, const PlayerPtr& b) { return a->HighScore() > b->HighScore(); });
  // Scores of 50, 80 and 80 in collection order receive the ranks 3, 1 and 2.
  for (size_t i = 0; i < order.size(); ++i) order[i]->Rank(static_cast<int>(i) + 1);
}

std::vector<RewardData> Tournament::GetRewardsForRank(int rank) const {
  const TournamentTierData* tier = GetTierForRank(rank);
  return tier ? tier->rewards : std::vector<RewardData>{};
}

int32_t Tournament::ScoreSeed() const {
  const int64_t minutes = EndDate().Ticks() / TimeSpan::TicksPerMinute;
  // The remainder is below the largest int32_t, so the narrowing cast keeps its value.
  return static_cast<int32_t>(minutes % 2'147'483'647);
}

void Tournament::Read(engine::FieldReader& r) {
  r.Required("TournamentEndHour", TournamentEndHour);
  r.Required("TournamentEndDate", TournamentEndDate);
  r.Required("PlayerCollection", PlayerCollection);
  r.Required("AvailableTiers", AvailableTiers);
  // SetNewEndDate depends on this range: with 24 hours or more its comparison would always pick
  // the first branch, and the end would fall on a later day.
  if (TournamentEndHour.timeSpan < TimeSpan() || TournamentEndHour.timeSpan >= TimeSpan(TimeSpan::TicksPerDay)) {
    r.Fail("TournamentEndHour", "a time of day from 00:00:00 to 23:59:59, found " + TournamentEndHour.ToString());
  }
}

}  // namespace Orvn
