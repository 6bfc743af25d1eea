/*
 * Copies the price text once per Refresh, so a price that arrives later needs another call.
 */
#include "game/services/store/StoreProductView.h"

#include "game/services/store/StoreProduct.h"

namespace Orvn {

void StoreProductView::Refresh() {
  engine::Label* label = priceLabel.Get();
  StoreProduct* product = storeProduct.Get();
  if (label && product) label->SetText(product->localizedPriceString);
}

}  // namespace Orvn
