#pragma once
// One cell of a segmented progress row; scene data binds its filled and empty looks.
#include <string>

#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"

namespace Orvn {

class SegmentedProgressCell : public engine::Component {
 public:
  engine::BoundCallbacks<> setCompleted;
  engine::BoundCallbacks<> setNotCompleted;

  void SetCompleted(bool isCompleted) {
    completed_ = isCompleted;
    auto& list = isCompleted ? setCompleted : setNotCompleted;
    if (list) list.Invoke();
  }
  bool IsCompleted() const { return completed_; }
  std::string TypeName() const override { return "SegmentedProgressCell"; }

 private:
  bool completed_ = false;
};

}  // namespace Orvn
