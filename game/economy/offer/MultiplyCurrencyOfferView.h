#pragma once
// The multiply offer on the level-complete panel: shows the offer's multiplier in
// every formatter it holds and switches between the normal and the special look.
// Without an offer (a level that has none) its button stays hidden.
#include <vector>

#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/core/TextFormatterInt.h"

namespace Orvn {

class MultiplyCurrencyOffer;

class MultiplyCurrencyOfferView final : public engine::Component {
 public:
  std::vector<engine::Ref<TextFormatterInt>> multiplier;
  engine::BoundCallbacks<> showSpecialOffer;
  engine::BoundCallbacks<> hideSpecialOffer;
  // The button that takes the offer; hidden while there is none.
  engine::Ref<engine::Transform> offerButton;

  MultiplyCurrencyOffer* Offer() const { return offer_; }
  void SetOffer(MultiplyCurrencyOffer* offer);
  void Show(bool show);
  // Fills `multiplier` with every integer formatter among the children.
  void FindTextFormatters();

  std::string TypeName() const override { return "MultiplyCurrencyOfferView"; }

 private:
  MultiplyCurrencyOffer* offer_ = nullptr;
};

}  // namespace Orvn
