#pragma once
// The daily tournament: it ends every day at TournamentEndHour (local time), and its end
// date is stored, so every launch of one day keeps the same end. The entrants and the
// tiers are runtime collections; the field of opponents is rebuilt from the end date
// (ScoreSeed), so one tournament's standings are the same at every launch.
#include <cstdint>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Object.h"
#include "game/core/BaseReference.h"
#include "game/core/UDateTime.h"
#include "game/core/UTimeSpan.h"
#include "game/meta/tournament/Player.h"
#include "game/meta/tournament/TournamentTierData.h"

namespace Orvn {

class Tournament final : public engine::DataAsset {
 public:
  UTimeSpan TournamentEndHour;
  BaseReference<UDateTime> TournamentEndDate;
  engine::Ref<TournamentPlayerDataCollection> PlayerCollection;
  engine::Ref<TournamentTierDataCollection> AvailableTiers;

  bool TournamentRunningNow() const;
  // Starts the next tournament when the last one has ended.
  void Initialize();
  // The next occurrence of the end hour, strictly after now.
  void SetNewEndDate();
  // Rank 0 or less: the last tier. Otherwise the last tier whose highestRank <= rank.
  TournamentTierData* GetTierForRank(int rank) const;
  std::vector<PlayerPtr> GetPlayersWithTier(const TournamentTierData* tier) const;
  // Highest score first; equal scores keep collection order. Ranks from 1.
  void RankPlayers();
  std::vector<RewardData> GetRewardsForRank(int rank) const;
  // The seed of this tournament's draws, from its end date.
  int32_t ScoreSeed() const;
  DateTime EndDate() const { return TournamentEndDate.Value().dateTime; }

  void Read(engine::FieldReader& r) override;
};

}  // namespace Orvn
