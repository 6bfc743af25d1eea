#pragma once
// The gift offer ("OpenGiftOffer"): a wrapped gift the player opens by watching a
// rewarded ad. The prize is drawn when the offer shows, before any ad: with nothing to
// give the gift is not offered (no ad for nothing), and what the ad pays for is known.
#include <vector>

#include "game/core/BaseReference.h"
#include "game/meta/GiftBox.h"
#include "game/shop/ShopItemPage.h"

namespace Orvn {

class GiftOfferView final : public GiftBox {
 public:
  static constexpr const char* kName = "OpenGiftOffer";
  static constexpr const char* kCategory = "Game";

  std::vector<engine::Ref<ShopItemPage>> unlockablePages;
  BaseReference<int> minLevelToGemGifts{5};
  BaseReference<bool> gemsGiftEnabled{false};
  BaseReference<int> currentLevel{1};
  // Shown instead of the open buttons when there is nothing to give.
  engine::Ref<engine::GameObject> nothingView;

  void OnShowStart() override;
  void OnHideEnd() override;
  void UpdateGiftConditionals();
  void OnGiftClicked();
  void OnOpenGiftButtonClicked();
  void TryGrantGift();
  void GrantGift();
  std::string TypeName() const override { return "GiftOfferView"; }
};

}  // namespace Orvn
