/*
 * Value builds the entrant from the two references on its first call and returns that same shared
 * object afterwards; the rank starts at 0, unranked.
 */
#include "game/meta/tournament/PlayerVariable.h"

namespace Orvn {

PlayerPtr PlayerVariable::Value() {
  if (!player_) {
    player_ = std::make_shared<Player>();
    player_->playerName = playerName;
    player_->highScore = highScore;
    player_->rank = BaseReference<int>(0);
  }
  return player_;
}

void PlayerVariable::Read(engine::FieldReader& r) {
  r.Optional("playerName", playerName);
  r.Required("highScore", highScore);
}

}  // namespace Orvn
