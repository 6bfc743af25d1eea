#pragma once
// One shop category (characters or skates): its pages in order, the camera state the
// shop uses while it is shown, and the category's equipped item.
//   {"name": "CharacterShop", "kind": "ShopItemPageCollection", "categoryName": "Characters",
//    "cameraIndex": 1, "selectedItem": "EquippedCharacter", "pages": ["CommonCharactersPage", ...]}
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/core/BaseReference.h"
#include "game/shop/GDEShopItemVariable.h"
#include "game/shop/ShopItemPage.h"

namespace Orvn {

class ShopItemPageCollection : public engine::DataAsset {
 public:
  BaseReference<std::string> categoryName{std::string()};
  BaseReference<int> cameraIndex{1};
  engine::Ref<GDEShopItemVariable> selectedItem;
  std::vector<engine::Ref<ShopItemPage>> pages;

  std::string CategoryName() const { return categoryName.Value(); }
  int CameraIndex() const { return cameraIndex.Value(); }
  // The equipped item (none without a variable); writing equips through the variable.
  GDEShopItemData SelectedItem() const { return selectedItem ? selectedItem->Value() : GDEShopItemData(); }
  void SelectedItem(const GDEShopItemData& item) {
    if (selectedItem) selectedItem->Value(item);
  }
  ShopItemPage* CurrentPage() const { return currentPage_.Get(); }
  void CurrentPage(ShopItemPage* page) { currentPage_ = page; }
  // A new list of the enabled pages, in order, on every call.
  std::vector<ShopItemPage*> Pages() const;
  // Whether `test` holds for one of the enabled pages, asked in order; builds no list (the
  // shop asks on every gem picked up during a ride).
  template <typename Test>
  bool AnyPage(Test&& test) const {
    for (const engine::Ref<ShopItemPage>& p : pages)
      if (p && p->IsEnabled() && test(*p.Get())) return true;
    return false;
  }

  void Read(engine::FieldReader& r) override;

 private:
  engine::Ref<ShopItemPage> currentPage_;
};

}  // namespace Orvn
