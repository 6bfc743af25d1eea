/*
 * Turns item records into a scored and ranked field of entrants. Build takes the steps in a fixed
 * order over one randomizer: pick opponents, score them by position, add the local player, rank
 * everyone. The scores continue the random sequence where the picking stopped, so a change in the
 * number of draws made while picking also changes the scores.
 */
#include "game/meta/tournament/TournamentField.h"

#include <algorithm>
#include <cmath>

#include "game/core/SeedBasedRandomizer.h"

namespace Orvn::TournamentField {

void FillOpponents(TournamentPlayerDataCollection& players, const engine::ItemDataTables& tables, int maxPlayers,
                   Randomizer& randomizer) {
  players.Clear();
  std::vector<std::string> keys = tables.KeysOfSchema(kSchema);
  const size_t keep = static_cast<size_t>(std::max(0, maxPlayers));
  if (keys.size() > keep) {
    // Each key gets a random sort value and the lowest `keep` win: 5 keys with maxPlayers 3 cost
    // five draws and leave three keys, ordered by their draws. When every key fits, no draw is
    // spent.
    std::vector<std::pair<float, std::string>> keyed;
    keyed.reserve(keys.size());
    for (std::string& k : keys) keyed.emplace_back(randomizer.Next(), std::move(k));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    keys.clear();
    for (size_t i = 0; i < keep; ++i) keys.push_back(std::move(keyed[i].second));
  }
  for (const std::string& k : keys) {
    const float base = tables.GetFloat(k, "HighScore");
    players.Add(std::make_shared<Player>(tables.GetString(k, "Name", k), static_cast<int>(std::nearbyint(base)), 0));
  }
}

void DrawScores(TournamentPlayerDataCollection& players, const Tournament& tournament, Randomizer& randomizer) {
  for (size_t i = 0; i < players.Count(); ++i) {
    if (const TournamentTierData* tier = tournament.GetTierForRank(static_cast<int>(i) + 1)) {
      players[i]->HighScore(tier->DrawScore(randomizer));
    }
  }
}

void Build(Tournament& tournament, const PlayerPtr& local, const engine::ItemDataTables& tables, int maxPlayers) {
  TournamentPlayerDataCollection* players = tournament.PlayerCollection.Get();
  if (!players) return;
  SeedBasedRandomizer randomizer(tournament.ScoreSeed());
  FillOpponents(*players, tables, maxPlayers, randomizer);
  DrawScores(*players, tournament, randomizer);
  // The local player joins after DrawScores, which would otherwise overwrite the player's own
  // score.
  if (local) {
    local->Rank(0);
    players->Add(local);
  }
  tournament.RankPlayers();
}

}  // namespace Orvn::TournamentField
