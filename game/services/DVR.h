#pragma once
// Remotely configured tuning values, fixed for the session. Values() reads every key
// once from the services kit, in the order below, on first use, and never again: a
// value the service changes later takes effect at the next launch.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/services/IRemoteValues.h"

enum class RemoteValueType { Integer, Boolean, String, Float };

// One key of the table: its name (with the type prefix), type and built-in default.
struct RemoteKey {
  std::string key;
  RemoteValueType type;
  std::variant<int64_t, bool, std::string, double> defaultValue;
};

struct DVR {
  int64_t VIP_POPUP_FREQUENCY_SECONDS;
  int64_t VIP_POPUP_MIN_LEVEL;
  bool COMMON_LEVELS_ENABLED;
  bool PAUSE_BUTTON_ENABLED;
  bool EOLM_NEW_AND_ONLY_GEMS_RUSH_LEVELS;
  bool EOLM_NEW_AND_SHORTER_LEVEL_LENGTH;
  bool EOLM_NEW_AND_DEFAULT_LEVEL_LENGTH;
  bool ENABLE_GDPR;
  bool ENABLE_IDFA;
  bool ENABLE_IDFA_PREPOPUP;
  std::string EVENT_JIGSAW_PIECE_REQUIREMENT;
  int64_t EVENT_DURATION;
  bool EVENT_ENABLED;
  bool META_GIFT_ENABLED;
  bool META_WHEELOFFORTUNE_ENABLED;
  bool GP_PROGRESSION_SMOOTH_ENABLED;
  bool GP_OBSTACLES_COLORED_ENABLED;
  int64_t RATING_POPUP_FREQUENCY_LEVEL;
  int64_t RATING_POPUP_MIN_LEVEL;
  bool ADS_IS_BEFORE_LEVEL_REWARDS;
  double ADS_RV_TO_IS_COOLDOWN;
  int64_t ADS_IS_MIN_LEVEL;
  int64_t ADS_IS_FREQUENCY_LEVELS;
  double ADS_IS_FREQUENCY_SECONDS;

  // The session's values, read through DynamicVariable on the first call.
  static const DVR& Values();
  // Every key read from `source`, one call per key in table order.
  static DVR Read(const IRemoteValues& source);
  // The table: every key with its type and default, in reading order.
  static const std::vector<RemoteKey>& Keys();
};
