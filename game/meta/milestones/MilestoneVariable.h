#pragma once
// Holds the next milestone (or none) and tells listeners when it changes.
#include <functional>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/meta/milestones/Milestone.h"

namespace Orvn {

class MilestoneVariable final : public engine::DataAsset {
 public:
  using Listener = std::function<void(Milestone*)>;

  Milestone* Value() const { return value_.Get(); }
  // Raises the change event only for another milestone.
  void Value(Milestone* milestone);
  // Returns a handle for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int handle);
  size_t ListenerCount() const { return listeners_.size(); }

  void Read(engine::FieldReader&) override {}

 private:
  engine::Ref<Milestone> value_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextHandle_ = 1;
};

}  // namespace Orvn
