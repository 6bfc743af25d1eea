/*
 * Flattens tiers and entrants into one list of rows and works out which part of it to show.
 * LoadData must run again after ranks or tiers change, because the row lookups read only the
 * stored result.
 */
#include "game/meta/tournament/TournamentPlayersView.h"

#include <algorithm>
#include <deque>

namespace Orvn {

void TournamentPlayersView::LoadData() {
  result_.clear();
  std::vector<const TournamentTierData*> sorted;
  if (const TournamentTierDataCollection* t = tiers.Get()) {
    for (const auto& ref : *t)
      if (ref.Get()) sorted.push_back(ref.Get());
  }
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TournamentTierData* a, const TournamentTierData* b) { return a->highestRank < b->highestRank; });
  std::deque<const TournamentTierData*> queue(sorted.begin(), sorted.end());
  std::vector<PlayerPtr> ranked;
  if (const TournamentPlayerDataCollection* p = players.Get()) {
    for (const PlayerPtr& player : *p)
      if (player && player->Rank() != 0) ranked.push_back(player);
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const PlayerPtr& a, const PlayerPtr& b) { return a->Rank() < b->Rank(); });
  for (const PlayerPtr& player : ranked) {
    // One header at most goes in before each player. With tiers from 1, 4 and 11 and players
    // ranked 1 to 4, the rows are header 1, players 1 to 3, header 4, player 4; tier 11 gets no
    // row.
    if (!queue.empty() && player->Rank() >= queue.front()->highestRank) {
      result_.push_back({nullptr, queue.front()});
      queue.pop_front();
    }
    result_.push_back({player, nullptr});
  }
}

int TournamentPlayersView::CurrentPlayerRow() const {
  // Header rows hold a null player, so a null currentPlayer must not be compared with them.
  for (size_t i = 0; i < result_.size(); ++i)
    if (currentPlayer && result_[i].player == currentPlayer) return static_cast<int>(i);
  return -1;
}

int TournamentPlayersView::FocusOnCurrentPlayer(int count) const {
  const int row = CurrentPlayerRow();
  const int last = std::max(0, static_cast<int>(result_.size()) - count);
  if (row < 0) return 0;
  // With 20 rows and a count of 7, last is 13: row 10 starts the window at 7, row 1 at 0 and row
  // 18 at 13.
  return std::clamp(row - count / 2, 0, last);
}

}  // namespace Orvn
