/*
 * Settles a tournament that is over: rebuilds the standings if the player scored, turns the tier's
 * rewards into payments, records them as owed and then hands them over. IsSettled compares the
 * stored end date with the tournament's own, so a tournament with a new end date counts as
 * unsettled.
 */
#include "game/meta/tournament/TournamentPayout.h"

#include "engine/core/Log.h"
#include "game/meta/tournament/TournamentField.h"

namespace Orvn {

bool TournamentPayout::IsSettled(const Tournament& tournament, const engine::PreferenceStore& store) {
  return store.GetString(kSettledKey) == std::to_string(tournament.EndDate().Ticks());
}

TournamentPayout::Result TournamentPayout::SettleFinished(Tournament& tournament, const PlayerPtr& local,
                                                          const engine::ItemDataTables& tables, int maxPlayers,
                                                          const CurrencyAccountCollection* accounts,
                                                          RewardLedger& ledger, engine::PreferenceStore& store) {
  Result result;
  if (tournament.TournamentRunningNow() || IsSettled(tournament, store)) return result;
  result.settled = true;
  // Without a score the standings are not built and the tier stays null, yet the code still goes
  // on to Owe with an empty payment list.
  const bool played = local && local->HighScore() > 0;
  if (played) {
    TournamentField::Build(tournament, local, tables, maxPlayers);
    result.rank = local->Rank();
    result.tier = tournament.GetTierForRank(result.rank);
  }
  std::vector<RewardPayment> payments;
  if (result.tier) {
    for (const RewardData& reward : result.tier->rewards) {
      std::optional<RewardData> prize = ResolveReward(reward);
      if (!prize) {
        engine::Log::Warning("tournament: nothing left to give for " + reward.ToString());
        continue;
      }
      if (std::optional<RewardPayment> p = RewardPayment::For(*prize, accounts, kSource)) payments.push_back(*p);
    }
  }
  const std::string settled = std::to_string(tournament.EndDate().Ticks());
  // The callback clears the high score, so the rank must have been read from the standings before
  // this call.
  std::vector<RewardPayment> owed = ledger.Owe(payments, [&] {
    store.SetString(kSettledKey, settled);
    if (local) local->HighScore(0);
  });
  for (const RewardPayment& p : owed) {
    // Counts only the payments Settle accepts, so paid can be lower than the number owed.
    if (ledger.Settle(p.id)) ++result.paid;
  }
  return result;
}

}  // namespace Orvn
