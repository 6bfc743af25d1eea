/*
 * Picks the current level's offer, advances it and publishes its multiplier. The map owns the
 * offer states and current_ only points at one, so an entry must not be erased while it is
 * current.
 */
#include "game/economy/offer/MultiplyCurrencyOfferController.h"

#include "game/economy/offer/MultiplyCurrencyOfferAsset.h"
#include "game/level/LevelSettings.h"

namespace Orvn {

void MultiplyCurrencyOfferController::CurrentOffer(MultiplyCurrencyOffer* offer) {
  current_ = offer;
  Publish();
}

int32_t MultiplyCurrencyOfferController::CurrentOfferMultiplier() const {
  return current_ ? current_->CurrentMultiplier() : 1;
}

MultiplyCurrencyOffer* MultiplyCurrencyOfferController::GetMultiplyCurrencyOffer(const LevelSettings* levelSettings) {
  auto* asset = levelSettings ? dynamic_cast<MultiplyCurrencyOfferAsset*>(levelSettings->MultiplyCurrencyOffer()) : nullptr;
  if (!asset) return nullptr;
  // Indexing adds an empty entry for a new asset, filled on the next line. Levels that share an
  // asset share one state, and so one level count.
  auto& offer = multiplyGemsOfferDict[asset];
  if (!offer) offer = std::make_unique<MultiplyCurrencyOffer>(*asset);
  return offer.get();
}

void MultiplyCurrencyOfferController::UpdateMultiplyCurrencyOffer() {
  current_ = GetMultiplyCurrencyOffer(currentLevel.Get());
  if (!current_) LogWarning("the current level names no multiply offer; it gets none");
  // The offer updates before Publish, so the multiplier sent out already reflects the new special
  // flag.
  if (current_) current_->UpdateMultiplyCurrencyOffer();
  Publish();
}

void MultiplyCurrencyOfferController::MultiplyCurrencyOfferAccepted() {
  if (!current_) return;
  current_->LevelsSinceLastAcceptedOffer = 0;
  // Cleared before the multiplier is written, so a special 3 falls back to the normal 2 under the
  // default settings.
  current_->IsSpecialOffer = false;
  // The panel keeps what it shows: the offer it took is spent for this level.
  currentOfferMultiplier.Value(CurrentOfferMultiplier());
}

void MultiplyCurrencyOfferController::Publish() {
  currentOfferMultiplier.Value(CurrentOfferMultiplier());
  if (onOfferUpdated) onOfferUpdated.Invoke(current_);
}

}  // namespace Orvn
