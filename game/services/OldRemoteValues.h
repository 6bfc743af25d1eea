#pragma once
// Values that were once remote and are now fixed. They are read like remote values
// but nothing changes them at run time.
#include <cstdint>

struct OldRemoteValues {
  static constexpr int64_t SPEED_BOOST_AMOUNT = 10;
  static constexpr int64_t OBSTACLES_JUMPS_UNLOCK_LEVEL = 0;
  static constexpr bool AD_ON_FIRST_LEVEL = true;
  static constexpr int64_t AD_INITIAL_SECONDS_DELAY = 45;
  static constexpr int64_t OBSTACLES_SLOPES_UNLOCK_LEVEL = 12;
  static constexpr int64_t OBSTACLES_CORNERS_UNLOCK_LEVEL = 4;
  static constexpr int64_t OBSTACLES_BUMP_UNLOCK_LEVEL = 0;
  static constexpr bool OBSTACLES_ENABLE_NEW = false;
  static constexpr bool SKINS_EQUIPPED_ON_UNLOCK = false;
  static constexpr int64_t SPEED_DELAY_BEFORE_BRAKE = 3;
  static constexpr int64_t OBSTACLES_BOOSTS_UNLOCK_LEVEL = 8;
  static constexpr int64_t OBSTACLES_LOOPS_UNLOCK_LEVEL = 20;
  static constexpr int64_t OBSTACLES_RAILS_UNLOCK_LEVEL = 2;
  static constexpr int64_t AD_INITIAL_DELAY = 3;
  static constexpr int64_t SKINS_LEGENDARY_RW_PRICE = 3;
  static constexpr int64_t OBSTACLES_RAMPS_UNLOCK_LEVEL = 16;
  static constexpr double SWERVE_SENSITIVITY_VALUE = 0.6;
};
