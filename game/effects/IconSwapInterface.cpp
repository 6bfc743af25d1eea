/*
 * Forwards the icon name unchanged to the shared icon service and keeps no state.
 */
#include "game/effects/IconSwapInterface.h"

#include "game/services/AppIconService.h"

namespace Orvn {

void IconSwapInterface::ChangeAppIcon(const std::string& iconName) {
  AppIconService::Instance().SetAlternateIconName(iconName);
}

}  // namespace Orvn
