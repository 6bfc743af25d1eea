#pragma once
// Where the analytics progression event reads the play time from: two float
// references whose shared variables, and what writes them, are scene data.
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"
#include "game/flow/SingletonComponent.h"

namespace Orvn {

class GameTimeTracker final : public SingletonComponent<GameTimeTracker> {
 public:
  BaseReference<float> totalGamePlayTime;
  BaseReference<float> secondsSpentInCurrentLevel;

  float TotalGamePlayTime() const { return totalGamePlayTime.Value(); }
  void TotalGamePlayTime(float seconds) { totalGamePlayTime.Value(seconds); }
  float SecondsSpentInCurrentLevel() const { return secondsSpentInCurrentLevel.Value(); }
  void SecondsSpentInCurrentLevel(float seconds) { secondsSpentInCurrentLevel.Value(seconds); }
  // A frame of play: counted in the total and in the current level.
  void AddPlayTime(float seconds) {
    TotalGamePlayTime(TotalGamePlayTime() + seconds);
    SecondsSpentInCurrentLevel(SecondsSpentInCurrentLevel() + seconds);
  }

  std::string TypeName() const override { return "GameTimeTracker"; }
};

}  // namespace Orvn
