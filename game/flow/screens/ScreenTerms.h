#pragma once
// The localization terms the screens show. Start-up refuses a table that lacks one
// in any of its languages, so a screen never shows a bare term.
#include <array>
#include <string_view>

namespace Orvn {

struct ScreenTerms {
  static constexpr const char* kMainFont = "MainFont";
  // "LEVEL" is a pattern: {0} is the level number.
  static constexpr const char* kLevel = "LEVEL";
  static constexpr std::array<std::string_view, 25> kAll = {
      "MainFont", "LEVEL",      "EVENT",    "TAP_TO_PLAY",   "SETTINGS",       "SOUND",        "HAPTICS",
      "LANGUAGE", "LANGUAGE_NAME", "OK",    "DRAG_HINT",     "LEVEL_COMPLETE", "GEM_RUSH",     "OBSTACLE_RUN",
      "MULTIPLY_GEMS", "CONTINUE", "PAUSED", "RESUME",       "AD_NOT_WATCHED", "REVIVE", "RETRY", "HOME", "RESTART",
      "PLAY",
      // The seasonal event's notice, {0} the days left.
      "EVENT_NOTICE"};
  // The words of the other screens: pop-ups, prize rooms, tournament, shop, store, event.
  static constexpr auto kMore = std::to_array<std::string_view>({
      "CHESTS", "WHEEL", "GIFT", "GIFT_READY", "NEXT_GIFT_IN", "EVENT_DAYS_LEFT", "EVENT_LAST_DAY", "CHEST_ROOM",
      "BEST_PRIZE", "TAP_A_CHEST", "NO_KEYS_LEFT", "GET_X_KEYS", "BACK", "LATER", "OUT_OF_KEYS", "GET_KEYS", "NICE",
      "MORE_KEYS", "HERO_UNLOCKED", "WHEEL_OF_FORTUNE", "SPINS_LEFT", "FREE_SPIN", "SPIN", "SPIN_AGAIN", "OPEN",
      "YOU_FOUND_A_GIFT", "A_GIFT_FOR_YOU", "WATCH_TO_OPEN", "NOTHING_TO_GIVE", "DAILY_REWARD", "COME_BACK_TOMORROW",
      "CLAIM", "NEW_LOOK", "NEW", "BONUS", "NEXT_UNLOCK_IN", "NEXT_UNLOCK_IN_ONE", "MULTIPLY_X_GEMS", "SPECIAL",
      "KEEP_GOING", "RIDE_ON_FROM_HERE", "TOUCH_TO_RIDE_ON", "NO_THANKS", "LEVEL_FAILED", "SHOP", "CHARACTERS",
      "SKATES", "UNLOCK_RANDOM", "NEW_BADGE", "DAILY_TOURNAMENT", "ENDS_IN", "ENDED", "YOUR_TIER", "FROM_RANK",
      "NO_ADS", "RESTORE_PURCHASES", "VIP", "NO_MORE_ADS", "RENEWED_WEEKLY", "SUBSCRIBE", "YOUR_PRIVACY",
      "PRIVACY_MESSAGE", "ACCEPT", "VALENTINES_PUZZLE", "NEW_PIECE", "PIECES_LEFT", "UNLOCKED", "ENJOYING_THE_GAME",
      "RATE_5_STARS", "NOT_NOW", "NEVER", "YOU", "NO_AD_RIGHT_NOW",
      "NOT_ENOUGH_EMERALDS",
      // The settings' app icon switch.
      "GOLD_ICON"});
};

}  // namespace Orvn
