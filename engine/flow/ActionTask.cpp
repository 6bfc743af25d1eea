/*
 * Turns per-frame Execute calls into runs; status_ guards the transitions, so OnStop fires only
 * for a run in progress.
 */
#include "engine/flow/ActionTask.h"

#include "engine/time/Time.h"

namespace engine::flow {

TaskStatus ActionTask::Execute() {
  if (status_ == TaskStatus::Running) {
    elapsed_ += Time::deltaTime();
    OnUpdate();
    return status_;
  }
  status_ = TaskStatus::Running;
  elapsed_ = 0.0f;
  interrupted_ = false;
  OnExecute();
  // OnExecute may already have ended the run.
  if (status_ == TaskStatus::Running) OnUpdate();
  return status_;
}

void ActionTask::EndAction(bool success) {
  if (status_ != TaskStatus::Running) return;
  // Leaving Running before OnStop makes a nested EndAction or Stop there do nothing.
  status_ = success ? TaskStatus::Success : TaskStatus::Failure;
  interrupted_ = false;
  OnStop();
}

void ActionTask::Stop() {
  if (status_ != TaskStatus::Running) return;
  status_ = TaskStatus::Resting;
  interrupted_ = true;
  OnStop();
  interrupted_ = false;
}

void ActionTask::Reset() {
  Stop();
  status_ = TaskStatus::Resting;
}

}  // namespace engine::flow
