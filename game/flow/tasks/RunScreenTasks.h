#pragma once
// Tasks of the run's own screens and steps outside a level slot's screens: a screen
// shown or hidden by name, the revive offer's countdown, the revive mark on the game
// controller, and the first touch that sets a standing hero going.
#include <string>

#include "engine/flow/ActionTask.h"
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"
#include "engine/scene/CachedComponent.h"

namespace engine::flow {
class TaskRegistry;
}

namespace Orvn {

class GameController;

// Shows the panel `Screen` of category `Category` ("Screens" when empty); other panels stay.
class ShowScreen final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<std::string> Screen;
  engine::flow::GraphParameter<std::string> Category;
  engine::flow::GraphParameter<bool> Immediate;
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Show Screen " + Screen.ToString(); }

 protected:
  void OnExecute() override;
};

class HideScreen final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<std::string> Screen;
  engine::flow::GraphParameter<std::string> Category;
  engine::flow::GraphParameter<bool> Immediate;
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Hide Screen " + Screen.ToString(); }

 protected:
  void OnExecute() override;
};

// Runs the controller's ReviveOfferElapsedTimeNormalized from 0 to 1 over `Seconds` of game
// time and ends when it gets there (the offer ran out). A length of 0 or less ends at once.
class ReviveOfferCountdown final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<float> Seconds;
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Revive Offer Countdown " + Seconds.ToString(); }

 protected:
  void OnExecute() override;
  void OnUpdate() override;

 private:
  void Advance(float seconds);
  engine::CachedComponent<GameController> controller_;
  float elapsed_ = 0.0f;
};

// The controller's Revived = Value (the run has used a revive).
class SetRevived final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<bool> Value;
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Revived = " + Value.ToString(); }

 protected:
  void OnExecute() override;
};

// True in a frame in which a finger touched down (or, on a desk, Confirm was pressed): a
// finger already down from before (a drag held through a death) does not count, a new one does.
class TouchBegan final : public engine::flow::ConditionTask {
 public:
  std::string Label() const override { return "Touch Began"; }

 protected:
  bool OnCheck() override;
};

void RegisterRunScreenTasks(engine::flow::TaskRegistry& registry);

}  // namespace Orvn
