#pragma once
// Builds a tournament's field of opponents from the "TMPlayer" records. Every draw comes
// from one randomizer seeded with the tournament's end date, so the same tournament gets
// the same opponents and scores at every launch, and the next one gets new ones.
#include "engine/itemdata/ItemDataTables.h"
#include "game/core/Randomizer.h"
#include "game/meta/tournament/Tournament.h"

namespace Orvn {

namespace TournamentField {

inline constexpr const char* kSchema = "TMPlayer";

// Clears `players` and fills it with at most `maxPlayers` opponents (all of them in table
// order when there are no more; a random choice otherwise), unranked.
void FillOpponents(TournamentPlayerDataCollection& players, const engine::ItemDataTables& tables, int maxPlayers,
                   Randomizer& randomizer);
// The entrant at position p (from 1) scores in the range of GetTierForRank(p); a position
// without a tier keeps its score.
void DrawScores(TournamentPlayerDataCollection& players, const Tournament& tournament, Randomizer& randomizer);
// The whole standings of `tournament`: opponents, their scores, the local player, ranks.
void Build(Tournament& tournament, const PlayerPtr& local, const engine::ItemDataTables& tables, int maxPlayers);

}  // namespace TournamentField

}  // namespace Orvn
