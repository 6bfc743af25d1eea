#pragma once
// Keeps an endless level going: straights and corners from the catalogue, each corner
// turning towards a fixed centre point so the path winds around it instead of running
// off, and corners more likely the longer the path has run straight.
//
// Draw order per Next(): a direction draw only when the centre lies dead ahead or behind,
// then the corner draw, then the kind draw, then the template draw.
//
// Two cases the catalogue could leave without a candidate are decided here: no unlocked
// corner turns the wanted way yet (a straight comes instead), and equal minimum and
// maximum spacing (the chance jumps to 1 at that spacing, with no division by zero).
#include <cstdint>
#include <vector>

#include "engine/levelgen/CustomSequence.h"
#include "engine/math/Math.h"
#include "game/core/BaseReference.h"
#include "game/level/LevelSegmentCoreCollection.h"
#include "game/level/UnlockableSegmentAsset.h"
#include "game/level/UnlockableSegmentAssetCollection.h"

class ISegmentTemplateProvider;
class Randomizer;

class EndlessModeSequence : public engine::CustomSequence {
 public:
  Randomizer* randomizer = nullptr;
  UnlockableSegmentAssetCollection* runtimeSpawnedSegments = nullptr;
  const LevelSegmentCoreCollection* runtimeSegments = nullptr;
  const UnlockableSegmentAssetCollection* segments = nullptr;
  Orvn::BaseReference<int32_t> currentLevel{1};
  engine::Vector3 centrePoint{0.0f};
  std::vector<const UnlockableSegmentAsset*> unlockedSegments;
  int32_t segmentsSinceLastCorner = 0;
  std::vector<const UnlockableSegmentAsset*> corners, straights;
  Orvn::BaseReference<float> minCornerSpawnChance{0.2f};
  Orvn::BaseReference<float> minSegmentsBetweenCorners{3.0f};
  Orvn::BaseReference<float> maxSegmentsBetweenCorners{8.0f};
  Orvn::BaseReference<int32_t> segmentsToSpawn{5};
  int32_t segmentsSpawned = 0;
  const ISegmentTemplateProvider* templates = nullptr;
  // The kind of the segment last returned, so the built segment knows its kind.
  const UnlockableSegmentAsset* lastSpawnedSegment = nullptr;

  void Initialize() override;
  const engine::Prefab* Next() override;
  // The kind the next segment is of (the same draws as Next, without the template).
  const UnlockableSegmentAsset* NextKind();

  // The chance that the next segment is a corner, after `segmentsSinceLastCorner` straights.
  float CornerChance() const;
  CornerDirection GetCornerTowardsCentrePoint(engine::Vector3 endDir, engine::Vector3 dirToCentre, engine::Vector3 up);
  const UnlockableSegmentAsset* PickRandomSegment(const std::vector<const UnlockableSegmentAsset*>& validSegments);
  void OnSpawned(const UnlockableSegmentAsset& segment);
  static int AngleDir(engine::Vector3 fwd, engine::Vector3 targetDir, engine::Vector3 up);

 private:
  Randomizer& Draws();
};
