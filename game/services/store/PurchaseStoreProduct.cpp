/*
 * Runs one purchase at a time: AttemptPurchase opens it, and either the store's answer or the
 * timeout in Update closes it through Finish, whichever is first.
 */
#include "game/services/store/PurchaseStoreProduct.h"

#include "engine/time/Time.h"
#include "game/services/store/StoreKit.h"

namespace Orvn {

void PurchaseStoreProduct::AttemptPurchase() {
  StoreProduct* p = product.Get();
  if (!p || pending_) {
    if (!p) LogWarning("has no product to buy");
    return;
  }
  // Each purchase gets its own flag, so an old answer cannot be mistaken for the answer to a newer
  // purchase.
  auto pending = std::make_shared<bool>(true);
  pending_ = pending;
  waited_ = 0.0f;
  engine::Ref<PurchaseStoreProduct> self(this);
  StoreKit::Instance().BuyProduct(p->productName, [self, pending](IAPOperationStatus status, const std::string& message,
                                                                 StoreProduct*) {
    // An answer after the wait was given up (or after the button went) changes nothing here.
    PurchaseStoreProduct* me = self.Get();
    if (!*pending || !me) return;
    // The store reports a cancel as a Fail status, so only the message tells it from a refusal.
    me->Finish(status == IAPOperationStatus::Success ? 0 : message == StoreKit::kCancelled ? 2 : 1);
  });
}

void PurchaseStoreProduct::Update() {
  if (!pending_) return;
  waited_ += engine::Time::unscaledDeltaTime();
  if (waited_ > timeoutSeconds) {
    LogWarning("the store did not answer the purchase in time; it counts as failed");
    Finish(1);
  }
}

void PurchaseStoreProduct::Finish(int result) {
  *pending_ = false;
  // Cleared before the callbacks run, so one of them may start a new purchase.
  pending_.reset();
  auto& list = result == 0 ? purchaseSuccess : result == 2 ? purchaseCancelled : purchaseFailed;
  if (list) list.Invoke();
}

}  // namespace Orvn
