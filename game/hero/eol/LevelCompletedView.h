#pragma once
// The level-complete panel: a gem-rush and an obstacle variant, the multiply offer
// inside the variant in use, the continue button, the no-ads offer, and the claim
// that pays the run's gems.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Transform.h"
#include "game/flow/screens/UiElementViewInterface.h"
#include "game/hero/eol/ICurrencyDeposit.h"

namespace Orvn {

class LevelCompletedView : public UiElementViewInterface {
 public:
  // Level types as levels number them.
  static constexpr int32_t kGemRush = 0;
  static constexpr int32_t kObstacles = 1;
  // The object name of the multiply offer's view inside each variant.
  static constexpr const char* kOfferViewName = "MultiplyCurrencyOfferView";

  // A component offering ICurrencyDeposit; none pays nothing.
  engine::Ref<engine::Component> depositCurrency;
  engine::Ref<engine::DataAsset> MultiplyCurrencyOffer;
  engine::Ref<engine::Transform> gemRushLevelCompleteView;
  engine::Ref<engine::Transform> obstacleLevelCompleteView;
  engine::BoundCallbacks<engine::DataAsset*> setCurrencyOffer;
  engine::Ref<engine::Transform> MultiplyCurrencyOfferView;
  engine::Ref<engine::Transform> ContinueButton;
  engine::BoundCallbacks<> showNoAdsOffer;
  engine::BoundCallbacks<> hideNoAdsOffer;

  // Prepares the panel for a level of `levelType`: its variant, its offer, and
  // the offer view and continue button hidden until the panel has shown.
  void Reinitialize(int32_t levelType, engine::DataAsset* offer);
  void ShowNoAdsOffer(bool isVisible);
  // Pays the run's gems and calls back when they are paid (at once without a deposit).
  void PlayClaimCollectedAnimation(std::function<void()> callback);

  std::string TypeName() const override { return "LevelCompletedView"; }
};

}  // namespace Orvn
