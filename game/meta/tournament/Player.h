#pragma once
// One tournament entrant. The local player's references point at stored variables, so
// writing its score through here writes the saved best of the day.
#include <memory>
#include <string>

#include "game/core/BaseReference.h"
#include "game/core/Collection.h"

namespace Orvn {

class Player {
 public:
  BaseReference<std::string> playerName;
  BaseReference<int> highScore;
  BaseReference<int> rank;  // 0: unranked

  Player() = default;
  Player(std::string name, int score, int rankValue) : playerName(std::move(name)), highScore(score), rank(rankValue) {}

  std::string PlayerName() const { return playerName.Value(); }
  void PlayerName(const std::string& v) { playerName.Value(v); }
  int HighScore() const { return highScore.Value(); }
  void HighScore(int v) { highScore.Value(v); }
  int Rank() const { return rank.Value(); }
  void Rank(int v) { rank.Value(v); }
};

using PlayerPtr = std::shared_ptr<Player>;

// The entrants of the running tournament; nothing persists it, the tasks rebuild it.
class TournamentPlayerDataCollection final : public Collection<PlayerPtr> {};

}  // namespace Orvn
