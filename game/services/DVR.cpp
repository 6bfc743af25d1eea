/*
 * Fills the tuning table through a single function, Read, which is run against two different
 * sources. With KitValues it produces the session's values; with KeyRecorder it produces the list
 * of keys, types and defaults. Adding a line to Read therefore extends both results. Each result
 * is built on first use and kept in a function-local static, so a remote source has to be
 * installed before the first call to Values().
 */
#include "game/services/DVR.h"

#include "game/services/DynamicVariable.h"

namespace {

// Forwards to the kit's process-wide source.
class KitValues final : public IRemoteValues {
 public:
  int64_t Get(std::string_view key, int64_t d) const override { return DynamicVariable::Get(key, d); }
  bool Get(std::string_view key, bool d) const override { return DynamicVariable::Get(key, d); }
  std::string Get(std::string_view key, const std::string& d) const override { return DynamicVariable::Get(key, d); }
  double Get(std::string_view key, double d) const override { return DynamicVariable::Get(key, d); }
};

// Answers every key with its default and notes the key: Read() is the one place the
// table is written, and Keys() is taken from it.
class KeyRecorder final : public IRemoteValues {
 public:
  // Mutable because the interface's Get methods are const, yet each one has to append here.
  mutable std::vector<RemoteKey> keys;
  int64_t Get(std::string_view key, int64_t d) const override { return Note(key, RemoteValueType::Integer, d); }
  bool Get(std::string_view key, bool d) const override { return Note(key, RemoteValueType::Boolean, d); }
  std::string Get(std::string_view key, const std::string& d) const override {
    return Note(key, RemoteValueType::String, d);
  }
  double Get(std::string_view key, double d) const override { return Note(key, RemoteValueType::Float, d); }

 private:
  // T is int64_t, bool, std::string or double, and each matches one alternative of
  // RemoteKey::defaultValue exactly. Each Get passes the type tag that belongs to its T, which
  // keeps the tag and the stored alternative in step.
  template <typename T>
  T Note(std::string_view key, RemoteValueType type, T d) const {
    keys.push_back(RemoteKey{std::string(key), type, d});
    return d;
  }
};

}  // namespace

DVR DVR::Read(const IRemoteValues& s) {
  // Defaults must have the exact type of the wanted overload. A bare string literal would select
  // the bool overload, because pointer to bool is a standard conversion and beats the conversion
  // to std::string. A plain 60 would be ambiguous between int64_t, bool and double, hence
  // int64_t{60}.
  const auto text = [](const char* v) { return std::string(v); };
  DVR v{};
  v.VIP_POPUP_FREQUENCY_SECONDS = s.Get("I_VIP_POPUP_FREQUENCY_SECONDS", int64_t{60});
  v.VIP_POPUP_MIN_LEVEL = s.Get("I_VIP_POPUP_MIN_LEVEL", int64_t{1});
  v.COMMON_LEVELS_ENABLED = s.Get("B_COMMON_LEVELS_ENABLED", false);
  v.PAUSE_BUTTON_ENABLED = s.Get("B_PAUSE_BUTTON_ENABLED", false);
  v.EOLM_NEW_AND_ONLY_GEMS_RUSH_LEVELS = s.Get("B_EOLM_NEW_AND_ONLY_GEMS_RUSH_LEVELS", false);
  v.EOLM_NEW_AND_SHORTER_LEVEL_LENGTH = s.Get("B_EOLM_NEW_AND_SHORTER_LEVEL_LENGTH", false);
  v.EOLM_NEW_AND_DEFAULT_LEVEL_LENGTH = s.Get("B_EOLM_NEW_AND_DEFAULT_LEVEL_LENGTH", false);
  v.ENABLE_GDPR = s.Get("B_ENABLE_GDPR", false);
  v.ENABLE_IDFA = s.Get("B_ENABLE_IDFA", true);
  v.ENABLE_IDFA_PREPOPUP = s.Get("B_ENABLE_IDFA_PREPOPUP", false);
  v.EVENT_JIGSAW_PIECE_REQUIREMENT = s.Get("S_EVENT_JIGSAW_PIECE_REQUIREMENT", text("15_30_45_60_75_90"));
  v.EVENT_DURATION = s.Get("I_EVENT_DURATION", int64_t{7});
  v.EVENT_ENABLED = s.Get("B_EVENT_ENABLED", false);
  v.META_GIFT_ENABLED = s.Get("B_META_GIFT_ENABLED", true);
  v.META_WHEELOFFORTUNE_ENABLED = s.Get("B_META_WHEELOFFORTUNE_ENABLED", false);
  v.GP_PROGRESSION_SMOOTH_ENABLED = s.Get("B_GP_PROGRESSION_SMOOTH_ENABLED", false);
  v.GP_OBSTACLES_COLORED_ENABLED = s.Get("B_GP_OBSTACLES_COLORED_ENABLED", false);
  v.RATING_POPUP_FREQUENCY_LEVEL = s.Get("I_RATING_POPUP_FREQUENCY_LEVEL", int64_t{8});
  v.RATING_POPUP_MIN_LEVEL = s.Get("I_RATING_POPUP_MIN_LEVEL", int64_t{4});
  v.ADS_IS_BEFORE_LEVEL_REWARDS = s.Get("B_ADS_IS_BEFORE_LEVEL_REWARDS", false);
  v.ADS_RV_TO_IS_COOLDOWN = s.Get("F_ADS_RV_TO_IS_COOLDOWN", 35.0);
  v.ADS_IS_MIN_LEVEL = s.Get("I_ADS_IS_MIN_LEVEL", int64_t{3});
  v.ADS_IS_FREQUENCY_LEVELS = s.Get("I_ADS_IS_FREQUENCY_LEVELS", int64_t{2});
  v.ADS_IS_FREQUENCY_SECONDS = s.Get("F_ADS_IS_FREQUENCY_SECONDS", 25.0);
  return v;
}

const DVR& DVR::Values() {
  // Initialized once, on the first call; a source installed after that has no effect on these
  // values.
  static const DVR values = Read(KitValues{});
  return values;
}

const std::vector<RemoteKey>& DVR::Keys() {
  static const std::vector<RemoteKey> keys = [] {
    KeyRecorder recorder;
    // The returned DVR is dropped: the call is made for the keys it leaves in the recorder.
    Read(recorder);
    return recorder.keys;
  }();
  return keys;
}
