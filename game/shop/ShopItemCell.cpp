/*
 * Shows one shop item in a cell and turns its state changes into events. SetData copies the record
 * and refreshes the whole cell from it; the other methods fire single transitions. Widget
 * references may be empty, and each is tested before use.
 */
#include "game/shop/ShopItemCell.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/LargeNumberFormatter.h"

namespace Orvn {

int ShopItemCell::AdsNeeded(const GDEShopItemData& item) {
  // The rarest items ignore their stored target; for the others a target of 0 counts as 1.
  if (GDEShopItemExtensions::Rarity(item) == Rarity::VeryRare) return kVeryRareAdsNeeded;
  return std::max(1, item.TargetUnlockAmount());
}

void ShopItemCell::SetData(const GDEShopItemData& data) {
  data_ = data;
  SetPurchased(data.IsPurchased());
  SetNew(data.IsNew());
  SetLocked(!data.IsPurchased());
  for (auto& image : itemPreviewImages)
    if (engine::Image* i = image.Get()) i->sprite = data.ItemImage();
  const int needed = AdsNeeded(data);
  if (engine::ProgressBar* bar = unlockProgressbar.Get()) bar->SetValueImmediate(data.UnlockProgress());
  // The count is capped at the need, so 7 ads of 5 reads "5/5".
  if (engine::Label* label = progressValueText.Get())
    label->text = fmt::format("{}/{}", std::min(data.CurrentUnlockAmount(), needed), needed);
  // The label shows the price rounded to a whole number, 99.5 as 100, while onPriceSet gets it
  // unrounded.
  if (engine::Label* label = priceLabel.Get()) label->text = LargeNumberFormatter().Format(std::lround(data.Price()));
  onPriceSet.Invoke(data.Price());
}

void ShopItemCell::OnClick() {
  if (ShopItemCellClicked) ShopItemCellClicked(*this);
}

void ShopItemCell::SetPurchased(bool value) { value ? setPurchased.Invoke() : setNotPurchased.Invoke(); }
void ShopItemCell::SetNew(bool value) { value ? setNew.Invoke() : setNotNew.Invoke(); }
void ShopItemCell::SetLocked(bool value) { value ? setLocked.Invoke() : setUnlocked.Invoke(); }

void ShopItemCell::Purchased() {
  onPurchased.Invoke();
  setPurchased.Invoke();
  if (engine::Transform* t = button.Get()) {
    // Ends a punch still running, so that two do not fight over the button's scale.
    engine::Tweens::Kill(*t, true);
    engine::Tweens::PunchScale(*t, engine::Vector3(0.2f), 0.2f, 10, 1.0f);
  }
  engine::AudioManager::Instance().Play(onPurchasedSfx, 1.0f);
}

void ShopItemCell::Select() {
  // Set before the events fire, so the flag is already current when listeners run.
  selected_ = true;
  onSelect.Invoke();
  InUse();
}
void ShopItemCell::Deselect() {
  selected_ = false;
  onDeselect.Invoke();
  NotInUse();
}
void ShopItemCell::InUse() { inUse.Invoke(); }
void ShopItemCell::NotInUse() { notInUse.Invoke(); }
void ShopItemCell::Flash() { flash.Invoke(); }

}  // namespace Orvn
