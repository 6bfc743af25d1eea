#pragma once
// One cell of a shop page: the item's picture, price, ad progress and the marks for
// owned, new, locked and worn. Its looks are bound reactions (the screen's layout binds
// them), so the same cell serves every kind of page.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/BoundCallbacks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/flow/views/ViewElementCore.h"
#include "game/shop/GDEShopItemData.h"

namespace Orvn {

class ShopItemCell : public MVC::Shared::ViewElementCore<GDEShopItemData> {
 public:
  // Each shows the item's picture (its ItemImage, drawn by front/ as the item's icon).
  std::vector<engine::Ref<engine::Image>> itemPreviewImages;
  engine::Ref<engine::ProgressBar> unlockProgressbar;
  std::string onPurchasedSfx = "ShopItemUnlock";
  std::function<void(ShopItemCell&)> ShopItemCellClicked;
  // "watched / needed"; its maximum is the ads the item needs.
  engine::Ref<engine::Label> progressValueText;
  engine::Ref<engine::Label> priceLabel;
  // The object the unlock punches.
  engine::Ref<engine::Transform> button;
  engine::BoundCallbacks<> onPurchased, setPurchased, setNotPurchased, onSelect, onDeselect, inUse, notInUse,
      setLocked, setUnlocked, setNew, setNotNew, flash;
  engine::BoundCallbacks<float> onPriceSet;

  const GDEShopItemData& Data() const { return data_; }

  // The ads an item needs: the very rare ones take a fixed three, the others their own count.
  static int AdsNeeded(const GDEShopItemData& item);
  static constexpr int kVeryRareAdsNeeded = 3;  // SKINS_LEGENDARY_RW_PRICE

  void SetData(const GDEShopItemData& data) override;
  void Refresh() { SetData(data_); }
  void OnClick();
  void SetPurchased(bool value);
  void SetNew(bool value);
  void SetLocked(bool value);
  void Purchased();
  void Select();
  void Deselect();
  void InUse();
  void NotInUse();
  void Flash();
  bool Selected() const { return selected_; }

  std::string TypeName() const override { return "ShopItemCell"; }

 private:
  GDEShopItemData data_;
  bool selected_ = false;
};

}  // namespace Orvn
