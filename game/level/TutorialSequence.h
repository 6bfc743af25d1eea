#pragma once
// The first levels' sequence: hazard and rail stretches, one kind at a time, by the
// player's level.
//   level 1  the hazard templates in order, over and over;
//   level 2  a random hazard template;
//   level 3  a random rail template;
//   later    a random template of hazards and rails together.
// Random picks come from the process-wide random source (seeded per level by the main
// flow graph, so a level still plays the same every time).
#include <cstdint>
#include <map>
#include <vector>

#include "engine/levelgen/CustomSequence.h"
#include "game/core/BaseReference.h"

class UnlockableSegmentAsset;

class TutorialSequence : public engine::CustomSequence {
 public:
  std::vector<const engine::Prefab*> hazardSegments;
  std::vector<const engine::Prefab*> railSegments;
  int32_t spawnCount = 1;
  int32_t segmentsSpawned = 0;
  Orvn::BaseReference<int32_t> currentLevel{1};
  // The catalogue kind each template belongs to, so a built segment knows its kind.
  std::map<const engine::Prefab*, const UnlockableSegmentAsset*> kinds;
  const UnlockableSegmentAsset* lastSpawnedSegment = nullptr;

  void Initialize() override;
  // Null (with an error line) only when the list it must pick from is empty.
  const engine::Prefab* Next() override;
  // The hazard templates, then the rail templates.
  std::vector<const engine::Prefab*> GetAllSegments() const;
};
