#pragma once
// The normal-level sequence. When the kit enters it (Initialize) it draws the level's
// length; each Next() chooses a segment kind by weighted chance under the placement
// rules of TestSpawn and returns one of that kind's templates.
//
// Draw order, which fixes a level for a seed: one draw for the length in Initialize;
// then per Next() one draw for the kind (forced or weighted), then one for the template.
//
// The kit asks for templates (Next); the chosen template's name is resolved through
// `templates`. NextSegment gives the catalogue's record instead, for tools that only
// plan levels.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/levelgen/CustomSequence.h"
#include "game/core/BaseReference.h"
#include "game/core/ProportionValue.h"
#include "game/level/UnlockableSegmentAssetCollection.h"

class ISegmentTemplateProvider;
class LevelSegmentAsset;
class Randomizer;
class UnlockableSegmentAsset;

struct LevelLengthSettings {
  std::vector<ProportionValueInt> levelLengthWeightedChance = {
      {30, 4}, {30, 5}, {20, 6}, {10, 7}, {10, 8}};
};

class MasterSequence : public engine::CustomSequence {
 public:
  struct Settings {
    LevelLengthSettings defaultLevelLengthSettings;
    std::map<int32_t, LevelLengthSettings> levelLengthOverrides;  // by level number
  };

  Randomizer* randomizer = nullptr;
  UnlockableSegmentAssetCollection* runtimeSpawnedSegmentsList = nullptr;
  const UnlockableSegmentAssetCollection* segments = nullptr;
  Orvn::BaseReference<int32_t> currentLevel{1};  // the player's level, counted from 1
  Settings settings;
  const ISegmentTemplateProvider* templates = nullptr;

  int32_t targetSpawnCount = 0;
  int32_t currentSegmentNumber = 0;
  int32_t cornersSpawned = 0;
  std::vector<const UnlockableSegmentAsset*> segmentsUnlockedThisLevel;
  std::map<const UnlockableSegmentAsset*, int32_t> spawnsDictionary;
  const UnlockableSegmentAsset* lastSpawnedSegment = nullptr;

  void Initialize() override;
  // The template of the next segment; the done flag is set by the call that returns the
  // last one. Null (with an error line) when the catalogue leaves no candidate or the
  // chosen template is unknown to `templates`.
  const engine::Prefab* Next() override;
  // The drawn level length.
  int ExpectedSegmentCount() const override { return targetSpawnCount; }
  // The same choice, as the catalogue's record of the template.
  const LevelSegmentAsset* NextSegment();
  bool IsDone() const { return isDone(); }
  int32_t SegmentsSpawned() const { return segmentsSpawned_; }

  int32_t GetCurrentLevelLength();
  // Weighted choice by spawnChanceWeight (one draw); null for no candidate.
  const UnlockableSegmentAsset* PickRandomSegment(const std::vector<const UnlockableSegmentAsset*>& validSegments);
  bool TestSpawn(const UnlockableSegmentAsset& segment) const;
  void SegmentSpawned(const UnlockableSegmentAsset& segment);

 private:
  Randomizer& Draws();

  int32_t segmentsSpawned_ = 0;
};
