/*
 * Turns the values of a DVR into sorted text and writes it to a label. PrintDynamicVars takes the
 * session's values and passes them to Printout, which needs no label or component and so can be
 * called on any DVR.
 */
#include "game/debug/DynamicVarConsole.h"

#ifndef SKATELINE_SHIPPING

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/services/DVR.h"

namespace Orvn {

namespace {
// The field's type picks the overload. A plain int would be ambiguous between these, and a C
// string would be taken as a bool, so a field of a new type needs its own overload.
std::string Shown(int64_t v) { return std::to_string(v); }
std::string Shown(bool v) { return v ? "True" : "False"; }
std::string Shown(const std::string& v) { return v; }
std::string Shown(double v) { return fmt::format("{}", v); }
}  // namespace

std::string DynamicVarConsole::Printout(const DVR& v) {
// Uses one token for both the printed name and the member read, so the two cannot drift apart. A
// value added to DVR is printed only once it is listed here.
#define SKATELINE_DVR_FIELD(f) {#f, Shown(v.f)}
  std::vector<std::pair<std::string, std::string>> fields = {
      SKATELINE_DVR_FIELD(VIP_POPUP_FREQUENCY_SECONDS), SKATELINE_DVR_FIELD(VIP_POPUP_MIN_LEVEL),
      SKATELINE_DVR_FIELD(COMMON_LEVELS_ENABLED),       SKATELINE_DVR_FIELD(PAUSE_BUTTON_ENABLED),
      SKATELINE_DVR_FIELD(EOLM_NEW_AND_ONLY_GEMS_RUSH_LEVELS),
      SKATELINE_DVR_FIELD(EOLM_NEW_AND_SHORTER_LEVEL_LENGTH),
      SKATELINE_DVR_FIELD(EOLM_NEW_AND_DEFAULT_LEVEL_LENGTH),
      SKATELINE_DVR_FIELD(ENABLE_GDPR),                 SKATELINE_DVR_FIELD(ENABLE_IDFA),
      SKATELINE_DVR_FIELD(ENABLE_IDFA_PREPOPUP),        SKATELINE_DVR_FIELD(EVENT_JIGSAW_PIECE_REQUIREMENT),
      SKATELINE_DVR_FIELD(EVENT_DURATION),              SKATELINE_DVR_FIELD(EVENT_ENABLED),
      SKATELINE_DVR_FIELD(META_GIFT_ENABLED),           SKATELINE_DVR_FIELD(META_WHEELOFFORTUNE_ENABLED),
      SKATELINE_DVR_FIELD(GP_PROGRESSION_SMOOTH_ENABLED), SKATELINE_DVR_FIELD(GP_OBSTACLES_COLORED_ENABLED),
      SKATELINE_DVR_FIELD(RATING_POPUP_FREQUENCY_LEVEL), SKATELINE_DVR_FIELD(RATING_POPUP_MIN_LEVEL),
      SKATELINE_DVR_FIELD(ADS_IS_BEFORE_LEVEL_REWARDS), SKATELINE_DVR_FIELD(ADS_RV_TO_IS_COOLDOWN),
      SKATELINE_DVR_FIELD(ADS_IS_MIN_LEVEL),            SKATELINE_DVR_FIELD(ADS_IS_FREQUENCY_LEVELS),
      SKATELINE_DVR_FIELD(ADS_IS_FREQUENCY_SECONDS)};
#undef SKATELINE_DVR_FIELD
  // Pairs compare by name first, so the order of the list above does not matter.
  std::sort(fields.begin(), fields.end());
  std::string out;
  for (const auto& [name, value] : fields) out += name + " = " + value + "\n";
  return out;
}

// Does nothing without a label.
void DynamicVarConsole::PrintDynamicVars() {
  engine::Label* label = logger.Get();
  if (!label) return;
  label->text.clear();
  label->text = Printout(DVR::Values());
}

}  // namespace Orvn

#endif  // SKATELINE_SHIPPING
