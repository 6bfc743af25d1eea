#pragma once
// The leaderboard's rows: ranked entrants by rank, each tier's header before the first
// entrant at or past its highestRank (a tier nobody stands in gets its header before the
// next tier's first entrant, and two headers never stand together). The board shows a
// window of these rows around the local player.
#include <vector>

#include "engine/scene/Component.h"
#include "game/meta/tournament/Player.h"
#include "game/meta/tournament/TournamentTierData.h"

namespace Orvn {

struct TournamentRow {
  PlayerPtr player;                           // an entrant's row
  const TournamentTierData* tier = nullptr;   // a header's row
  bool IsHeader() const { return tier != nullptr; }
};

class TournamentPlayersView : public engine::Component {
 public:
  static constexpr float kPlayerRowHeight = 25.0f;
  static constexpr float kHeaderRowHeight = 30.0f;

  engine::Ref<TournamentPlayerDataCollection> players;
  PlayerPtr currentPlayer;
  engine::Ref<TournamentTierDataCollection> tiers;

  void LoadData();
  const std::vector<TournamentRow>& Result() const { return result_; }
  // The local player's row; -1 when the player is not on the board.
  int CurrentPlayerRow() const;
  // The first row of a window of `count` rows that holds the player near its middle.
  int FocusOnCurrentPlayer(int count) const;
  std::string TypeName() const override { return "TournamentPlayersView"; }

 private:
  std::vector<TournamentRow> result_;
};

}  // namespace Orvn
