/*
 * Reads a shop category from content and lists its pages, leaving out empty references and
 * disabled pages, so an index into the result can differ from one into `pages`.
 */
#include "game/shop/ShopItemPageCollection.h"

namespace Orvn {

std::vector<ShopItemPage*> ShopItemPageCollection::Pages() const {
  std::vector<ShopItemPage*> out;
  for (const engine::Ref<ShopItemPage>& p : pages)
    if (p && p->IsEnabled()) out.push_back(p.Get());
  return out;
}

void ShopItemPageCollection::Read(engine::FieldReader& r) {
  r.Optional("categoryName", categoryName);
  r.Optional("cameraIndex", cameraIndex);
  r.Optional("selectedItem", selectedItem);
  r.Required("pages", pages);
}

}  // namespace Orvn
