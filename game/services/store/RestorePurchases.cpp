#include "game/services/store/RestorePurchases.h"

#include "game/services/store/StoreKit.h"

namespace Orvn {

void RestorePurchases::DoRestorePurchases() {
  engine::Ref<RestorePurchases> self(this);
  StoreKit::Instance().RestorePurchases([self](IAPOperationStatus status, const std::string&, StoreProduct* product) {
    RestorePurchases* me = self.Get();
    // One answer per restored product, then the restore's own (no product).
    if (!me || product) return;
    auto& list = status == IAPOperationStatus::Success ? me->restoreSuccess : me->restoreFailed;
    if (list) list.Invoke();
  });
}

}  // namespace Orvn
