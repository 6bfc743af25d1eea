#pragma once
// A pickup on the path (gem, heart, key, ...): the hero's sensors call OnCollected.
// Its currency tells the loader which pickups are gems and which are hearts.
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "game/core/BaseReference.h"
#include "game/core/Collection.h"

class Collectable : public engine::Component {
 public:
  engine::BoundCallbacks<> onCollected;
  Orvn::BaseReference<std::string> onCollectedSfx;
  // A Currency asset; pickups are told apart by it.
  engine::Ref<engine::DataAsset> currencyType;
  bool isCollected = false;

  engine::DataAsset* CurrencyType() const { return currencyType.Get(); }
  bool IsCollected() const { return isCollected; }

  // Marks it collected, runs onCollected and plays the collect sound.
  void OnCollected();
};

// A pickup's template together with the currency its Collectable carries.
struct CollectableTemplate {
  const engine::Prefab* prefab = nullptr;
  engine::Ref<engine::DataAsset> currency;
};

using CollectableCollection = Orvn::Collection<engine::Ref<Collectable>>;
