/*
 * Supplies a boost's default strength and length from remote values; the length is the brake delay
 * less 2.
 */
#include "game/hero/motor/SpeedBoost.h"

#include "game/services/OldRemoteValues.h"

namespace Orvn {

float SpeedBoost::Settings::Duration() const {
  return static_cast<float>(OldRemoteValues::SPEED_DELAY_BEFORE_BRAKE - 2);
}

float SpeedBoost::Settings::BoostAmount() const { return static_cast<float>(OldRemoteValues::SPEED_BOOST_AMOUNT); }

}  // namespace Orvn
