#pragma once
// The seasonal event's data: its gifts, the stored index of the gift being earned, and
// the shop items the completed picture unlocks.
#include <string>
#include <vector>

#include "engine/math/Math.h"

#include "engine/assets/DataAsset.h"
#include "engine/scene/Object.h"
#include "game/core/BaseReference.h"
#include "game/meta/event/VDGift.h"
#include "game/shop/ShopItemCollection.h"

namespace Orvn {

class VDEvent final : public engine::DataAsset {
 public:
  engine::Ref<VDGiftCollection> gifts;
  BaseReference<int> currentGiftIndex{0};
  std::vector<engine::Ref<ShopItemCollection>> unlocks;
  // The picture the pieces uncover (an icon drawn whole beneath them) and its colour.
  std::string picture = "heart";
  engine::Color pictureColor{1.0f, 0.36f, 0.45f, 1.0f};

  void Read(engine::FieldReader& r) override;
};

}  // namespace Orvn
