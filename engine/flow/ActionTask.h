#pragma once
// A task that does something: it starts when its node is entered, may go on
// every frame, and ends with success or failure (EndAction), or is stopped.
//
// Execute() starts a resting action (OnExecute, then its first OnUpdate in the
// same frame while it still runs) or continues a running one (OnUpdate). OnStop
// runs once whenever a run ends: by EndAction or by being stopped (interrupted()).
#include "engine/flow/Task.h"

namespace engine::flow {

enum class TaskStatus { Resting, Running, Success, Failure };

class ActionTask : public Task {
 public:
  TaskStatus Execute();
  // Stops a running action (its node was left); does nothing otherwise.
  void Stop();
  // Back to resting, so the next Execute starts it again.
  void Reset();

  TaskStatus Status() const { return status_; }
  bool IsRunning() const { return status_ == TaskStatus::Running; }
  // Scaled seconds since this run began.
  float elapsedTime() const { return elapsed_; }

 protected:
  virtual void OnExecute() {}
  virtual void OnUpdate() {}
  virtual void OnStop() {}
  void EndAction(bool success = true);
  // Inside OnStop: true when the run was cut short rather than ended by the task.
  bool interrupted() const { return interrupted_; }

 private:
  TaskStatus status_ = TaskStatus::Resting;
  float elapsed_ = 0.0f;
  bool interrupted_ = false;
};

}  // namespace engine::flow
