#pragma once
// A price label: the product's price as the store gave it ("-" until it has).
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace Orvn {

class StoreProduct;

class StoreProductView final : public engine::Component {
 public:
  engine::Ref<StoreProduct> storeProduct;
  engine::Ref<engine::Label> priceLabel;

  void OnEnable() override { Refresh(); }
  void Refresh();

  std::string TypeName() const override { return "StoreProductView"; }
};

}  // namespace Orvn
