#pragma once
// Registers the balance display on its own object in a view collection while
// enabled, so payers can fly icons to it.
#include "engine/scene/Component.h"
#include "game/economy/CurrencyAccountViewCollection.h"

namespace Orvn {

class CurrencyAccountViewAdder final : public engine::Component {
 public:
  engine::Ref<CurrencyAccountViewCollection> runtimeCollection;
  ICurrencyView* currencyAccountView = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Orvn
