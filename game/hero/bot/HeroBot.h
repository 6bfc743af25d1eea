#pragma once
// A player that is not a person: an input device that drags a finger on the touch
// screen, as a finger would, so the game reads it through the same input path.
//   Skilled: reads the line through the segment ahead (the spreads that keep both
//            skates on ground and off hazards, worked out from the segment's layout,
//            the data it is built from) and drags to reach each spread a moment
//            before it is needed.
//   Novice:  a new player: sees a stretch only once it is well ahead, reacts to it
//            `reactionSeconds` late and drags slower than the skilled bot.
//   Idle:    never touches.
//   Random:  drags to a new random spread now and then.
// The finger lifts and touches again near the middle when it nears a screen edge.
// With useKeys the same choices go out as the desk's steering keys instead of a drag:
// Right held while the skates should spread, Left while they should close.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/levelgen/SegmentProjector.h"
#include "engine/render/Camera.h"
#include "game/hero/control/SkatesController.h"
#include "game/level/templates/PassabilityChecker.h"

class SegmentTemplateLibrary;

namespace Orvn {

class CharacterMotor;

enum class BotStyle { Skilled, Idle, Random, Novice };

class HeroBot : public engine::Component {
 public:
  BotStyle style = BotStyle::Skilled;
  engine::Ref<SkatesController> controller;
  engine::Ref<CharacterMotor> motor;
  engine::Ref<engine::SegmentProjector> projector;
  engine::Ref<engine::Camera> inputCamera;
  const SegmentTemplateLibrary* library = nullptr;
  // Seconds of travel the skilled bot aims ahead of where the hero is.
  float leadSeconds = 0.05f;
  // Largest change of the split in one frame (a quick but human drag).
  float maxSplitPerFrame = 0.1f;
  uint32_t seed = 1;
  // The novice: how far ahead it looks, how late it acts on what it sees, how fast it drags.
  float noviceLookSeconds = 0.45f;
  float reactionSeconds = 0.3f;
  float noviceSplitPerFrame = 0.05f;
  bool useKeys = false;

  // Starts the random drags afresh from `newSeed`: a level played with the same seed drags the
  // same whatever was played before it.
  void Reseed(uint32_t newSeed);
  // The split the bot wants now (0 closed .. 1 spread).
  float DesiredSplit();
  void LateUpdate() override;
  void OnDisable() override;
  std::string TypeName() const override { return "HeroBot"; }

 private:
  const PassLine* LineFor(const engine::LevelSegment& segment);
  float WorldPerPixel() const;
  float NextRandom();
  float SkilledSplit(float leadSeconds);
  // What the novice saw reactionSeconds ago.
  float NoviceSplit(float now);
  void SteerByKeys(float want, float now);
  void LetGo();

  // The library's line for the segment the hero was on last (the library outlives the bot).
  const SegmentTemplateLibrary* lastLibrary_ = nullptr;
  const engine::Prefab* lastPrefab_ = nullptr;
  const PassLine* lastLine_ = nullptr;
  const SegmentTemplateLibrary* warmedLibrary_ = nullptr;
  bool down_ = false;
  int keyHeld_ = 0;  // -1 Left, 1 Right
  float commanded_ = 0.0f;  // the split the drags so far ask for
  engine::Vector2 finger_{0.0f};
  float randomTarget_ = 0.0f;
  float randomTimer_ = 0.0f;
  uint32_t state_ = 0;
  std::vector<std::pair<double, float>> seen_;  // (time, split wanted then), oldest first
  size_t seenFrom_ = 0;  // the first not acted on yet
  float reacted_ = 0.0f;
  bool hasReacted_ = false;
};

}  // namespace Orvn
