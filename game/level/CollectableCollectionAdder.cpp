/*
 * Adds on enable and removes on disable, doing nothing when either reference is unset.
 */
#include "game/level/CollectableCollectionAdder.h"

void CollectableCollectionAdder::OnEnable() {
  if (CollectableCollection* c = collection.Get(); c && collectable) c->Add(collectable);
}

void CollectableCollectionAdder::OnDisable() {
  if (CollectableCollection* c = collection.Get(); c && collectable) c->Remove(collectable);
}
