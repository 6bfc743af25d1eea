#pragma once
// The unlock list's frame: shown through its animator's "IsVisible", scrolled by its list.
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/ui/RecyclingList.h"

namespace Orvn {

class UnlockNotificationsView final : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::RecyclingList> scroller;

  engine::RecyclingList* Scroller() const { return scroller.Get(); }
  // Sets "IsVisible"; the frame is shown exactly while it holds.
  void SetVisible(bool isVisible);

  std::string TypeName() const override { return "UnlockNotificationsView"; }
};

}  // namespace Orvn
