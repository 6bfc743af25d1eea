#pragma once
// A behaviour tree of tasks, ticked once per frame from its root.
//
// Composites: a sequence runs its children in order until one fails; a selector
// until one succeeds; a parallel ticks all its running children every frame and
// ends by its policy. Decorators: repeat (a number of times, until a result, or
// for ever; a new round starts on the next frame so an instant child cannot hang
// a frame), inverter. Leaves: wait (seconds of game time), an action task, a
// condition task. A node that ends or is reset stops whatever of it still runs.
// The tree's conditions are enabled while the tree runs. When the root ends the
// tree finishes, or starts again on the next frame when it repeats.
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/ActionTask.h"
#include "engine/flow/ConditionTask.h"
#include "engine/flow/FlowGraph.h"
#include "engine/flow/GraphParameter.h"

namespace engine::flow {

class BTNode {
 public:
  virtual ~BTNode() = default;
  TaskStatus Tick();
  // Stops what runs below and rests, so the next tick starts afresh.
  virtual void Reset();
  TaskStatus Status() const { return status_; }
  std::string name;

  // Conditions below this node, to enable while the tree runs.
  virtual void CollectConditions(std::vector<ConditionTask*>& out) {}

 protected:
  virtual TaskStatus OnTick() = 0;
  TaskStatus status_ = TaskStatus::Resting;
};

class BTComposite : public BTNode {
 public:
  std::vector<std::unique_ptr<BTNode>> children;
  void Reset() override;
  void CollectConditions(std::vector<ConditionTask*>& out) override;

 protected:
  size_t index_ = 0;
};

class BTSequence final : public BTComposite {
 protected:
  TaskStatus OnTick() override;
};

class BTSelector final : public BTComposite {
 protected:
  TaskStatus OnTick() override;
};

enum class ParallelPolicy {
  FirstFailure,  // success when all succeed; failure as soon as one fails
  FirstSuccess,  // success as soon as one succeeds; failure when all fail
  FirstResult,   // the first child that ends decides
};

class BTParallel final : public BTComposite {
 public:
  ParallelPolicy policy = ParallelPolicy::FirstFailure;

 protected:
  TaskStatus OnTick() override;
};

class BTDecorator : public BTNode {
 public:
  std::unique_ptr<BTNode> child;
  void Reset() override;
  void CollectConditions(std::vector<ConditionTask*>& out) override;
};

class BTInverter final : public BTDecorator {
 protected:
  TaskStatus OnTick() override;
};

enum class RepeatMode { Times, UntilSuccess, UntilFailure, Forever };

class BTRepeat final : public BTDecorator {
 public:
  RepeatMode mode = RepeatMode::Forever;
  GraphParameter<int> times = 1;
  void Reset() override;

 protected:
  TaskStatus OnTick() override;

 private:
  int done_ = 0;
};

class BTWait final : public BTNode {
 public:
  GraphParameter<float> seconds = 1.0f;
  void Reset() override;

 protected:
  TaskStatus OnTick() override;

 private:
  float elapsed_ = 0.0f;
};

class BTAction final : public BTNode {
 public:
  std::unique_ptr<ActionTask> task;
  void Reset() override;

 protected:
  TaskStatus OnTick() override;
};

class BTCondition final : public BTNode {
 public:
  std::unique_ptr<ConditionTask> task;
  void CollectConditions(std::vector<ConditionTask*>& out) override { out.push_back(task.get()); }

 protected:
  TaskStatus OnTick() override;
};

class BehaviourTree final : public FlowGraph {
 public:
  void SetRoot(std::unique_ptr<BTNode> root);
  BTNode* root() const { return root_.get(); }
  // Starts again after the root ends, instead of finishing.
  bool repeat = false;
  // "Running", or how the last round ended ("Success", "Failure"); "" when stopped.
  std::string CurrentStateName() const override { return state_; }

 protected:
  void OnStart() override;
  void OnStop() override;
  void OnTick() override;

 private:
  void SetState(std::string state);
  std::unique_ptr<BTNode> root_;
  std::vector<ConditionTask*> conditions_;
  std::string state_;
  bool restart_ = false;
};

}  // namespace engine::flow
