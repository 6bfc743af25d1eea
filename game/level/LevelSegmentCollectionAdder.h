#pragma once
// Keeps the LevelSegmentCore of its own object in `targetCollection` while enabled.
#include "game/level/LevelSegmentCoreCollection.h"

class LevelSegmentCollectionAdder : public engine::Component {
 public:
  engine::Ref<LevelSegmentCoreCollection> targetCollection;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<LevelSegmentCore> added_;
};
