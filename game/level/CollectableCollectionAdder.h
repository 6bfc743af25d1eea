#pragma once
// Keeps `collectable` in `collection` while enabled.
#include "game/level/Collectable.h"

class CollectableCollectionAdder : public engine::Component {
 public:
  engine::Ref<Collectable> collectable;
  engine::Ref<CollectableCollection> collection;

  void OnEnable() override;
  void OnDisable() override;
};
