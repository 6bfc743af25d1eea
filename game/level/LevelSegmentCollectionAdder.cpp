#include "game/level/LevelSegmentCollectionAdder.h"

#include "engine/scene/GameObject.h"

void LevelSegmentCollectionAdder::OnEnable() {
  LevelSegmentCoreCollection* c = targetCollection.Get();
  LevelSegmentCore* core = gameObject().GetComponent<LevelSegmentCore>();
  if (!c || !core) return;
  added_ = core;
  c->Add(added_);
}

void LevelSegmentCollectionAdder::OnDisable() {
  // The core may already be gone when the whole segment is destroyed: remove by identity.
  if (LevelSegmentCoreCollection* c = targetCollection.Get(); c && added_.Id().generation != 0) {
    for (size_t i = 0; i < c->Count(); ++i)
      if ((*c)[i].Id() == added_.Id()) {
        c->RemoveAt(i);
        break;
      }
  }
  added_.Reset();
}
