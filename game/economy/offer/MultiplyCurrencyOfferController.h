#pragma once
// Keeps one offer state per offer asset for the run and says which one applies to
// the current level. A level slot that names no offer asset gets no offer.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"
#include "game/economy/offer/MultiplyCurrencyOffer.h"

class LevelSettings;

namespace Orvn {

class MultiplyCurrencyOfferAsset;

class MultiplyCurrencyOfferController final : public engine::Component {
 public:
  engine::Ref<LevelSettings> currentLevel;
  std::map<const MultiplyCurrencyOfferAsset*, std::unique_ptr<MultiplyCurrencyOffer>> multiplyGemsOfferDict;
  // Where the current multiplier is published for the flow (1 while there is no offer).
  BaseReference<int> currentOfferMultiplier{1};
  // The offer of the level just updated, none when the level has none.
  engine::BoundCallbacks<MultiplyCurrencyOffer*> onOfferUpdated;

  MultiplyCurrencyOffer* CurrentOffer() const { return current_; }
  void CurrentOffer(MultiplyCurrencyOffer* offer);
  // The current offer's special or normal multiplier; 1 without an offer.
  int32_t CurrentOfferMultiplier() const;

  // The offer of the level's offer asset, made on first request; none without an asset.
  MultiplyCurrencyOffer* GetMultiplyCurrencyOffer(const LevelSettings* levelSettings);
  void UpdateMultiplyCurrencyOffer();
  void MultiplyCurrencyOfferAccepted();

  std::string TypeName() const override { return "MultiplyCurrencyOfferController"; }

 private:
  void Publish();
  MultiplyCurrencyOffer* current_ = nullptr;
};

}  // namespace Orvn
