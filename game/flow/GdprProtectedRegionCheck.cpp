/*
 * On each enable, invokes exactly one of its two callback lists, chosen by the region check.
 */
#include "game/flow/GdprProtectedRegionCheck.h"

#include "game/services/PrivacyConsent.h"

namespace Orvn {

void GdprProtectedRegionCheck::OnEnable() {
  if (PrivacyConsent::Instance().IsProtectedRegion())
    isProtectedRegion.Invoke();
  else
    isNotProtectedRegion.Invoke();
}

}  // namespace Orvn
