#pragma once
// An obstacle: passed once, when the hero leaves its volume (the hero core calls
// OnCompleted); then its handlers react and its sound plays. It stays passed.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/hero/obstacles/IObstacleCompletedHandler.h"

namespace Orvn {

class ObstacleCore : public engine::Component {
 public:
  bool isCompleted = false;
  std::string onCompletedSfx = "CollectBall";
  std::vector<IObstacleCompletedHandler*> obstacleCompletedHandlers;

  bool IsCompleted() const { return isCompleted; }
  void OnCompleted();
  void FindObstacleCompletedHandlers();

  void Start() override { FindObstacleCompletedHandlers(); }
  std::string TypeName() const override { return "ObstacleCore"; }
};

}  // namespace Orvn
