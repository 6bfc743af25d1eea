#pragma once
// The no-ads offer on the level-complete panel: from a minimum level, then on every
// few panels after it, while purchases and ads are both on.
#include <cstdint>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/core/BaseReference.h"
#include "game/hero/eol/ILevelCompleteExtras.h"

namespace Orvn {

class NoAdsPurchaseOfferSettings : public engine::DataAsset {
 public:
  int32_t minLevelShow = 4;
  int32_t attemptsBetweenShow = 1;
  void Read(engine::FieldReader& r) override;
};

class NoAdsPurchaseOffer final : public engine::Component, public INoAdsOfferPanel {
 public:
  BaseReference<int> currentLevel{1};
  BaseReference<bool> areIapEnabled{true};
  BaseReference<bool> areAdsEnabled{true};
  engine::Ref<NoAdsPurchaseOfferSettings> settings;
  engine::Ref<engine::Transform> noAdsOfferView;
  int32_t attemptsSinceLastShow = 0;

  bool TestShowOffer();
  void ShowOffer(bool show);

  // The panel's part.
  bool TestShow() const override { return const_cast<NoAdsPurchaseOffer*>(this)->TestShowOffer(); }
  void Show() override { ShowOffer(true); }

  std::string TypeName() const override { return "NoAdsPurchaseOffer"; }
};

}  // namespace Orvn
