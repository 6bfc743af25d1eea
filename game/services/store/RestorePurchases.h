#pragma once
// A restore button's part: asks the store to restore what the player owns.
#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"

namespace Orvn {

class RestorePurchases final : public engine::Component {
 public:
  engine::BoundCallbacks<> restoreSuccess;
  engine::BoundCallbacks<> restoreFailed;

  void DoRestorePurchases();

  std::string TypeName() const override { return "RestorePurchases"; }
};

}  // namespace Orvn
