#pragma once
// A buy button's part: asks the store for its product and reports how it went. A
// purchase the store has not answered within `timeoutSeconds` is a failure; the
// player backing out is a cancel, not a failure.
#include <memory>

#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"

namespace Orvn {

class StoreProduct;

class PurchaseStoreProduct final : public engine::Component {
 public:
  engine::Ref<StoreProduct> product;
  engine::BoundCallbacks<> purchaseSuccess;
  engine::BoundCallbacks<> purchaseFailed;
  engine::BoundCallbacks<> purchaseCancelled;
  float timeoutSeconds = 10.0f;

  void AttemptPurchase();
  bool Pending() const { return pending_ != nullptr; }
  void Update() override;

  std::string TypeName() const override { return "PurchaseStoreProduct"; }

 private:
  void Finish(int result);  // 0 success, 1 failed, 2 cancelled
  std::shared_ptr<bool> pending_;
  float waited_ = 0.0f;
};

}  // namespace Orvn
