#pragma once
#include "game/core/MemberBinding.h"
// Eases a virtual camera's follow offset toward the offset of the current state.
#include <vector>

#include "engine/camerarig/VirtualCamera.h"

namespace Orvn {

class CameraFollowOffsetStates : public engine::Component, public IBindable {
 public:
  struct State {
    engine::Vector3 followOffset{0.0f};
  };
  float transitionSpeed = 10.0f;
  std::vector<State> states;
  int CurrentState = 0;

  void Start() override;
  void Update() override;
  std::string TypeName() const override { return "CameraFollowOffsetStates"; }
  // "CurrentState" can be driven by a shared variable (a VariableObserver).
  void BindMembers(MemberBinder& binder) override { binder.Field("CurrentState", CurrentState); }

 private:
  engine::Ref<engine::VirtualCamera> camera_;  // the follow-offset stage, found on the first frame
};

}  // namespace Orvn
