#pragma once
namespace Orvn {

// Told once when the hero has passed the obstacle it belongs to.
class IObstacleCompletedHandler {
 public:
  virtual ~IObstacleCompletedHandler() = default;
  virtual void OnObstacleCompleted() = 0;
};

}  // namespace Orvn
