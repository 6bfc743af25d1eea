#pragma once
// Runs OnValueEnter when Value moves into [Min, Max] and OnValueExit when it moves out.
#include "engine/scene/Component.h"
#include "game/core/Callback.h"
#include "game/core/MemberBinding.h"

namespace Orvn {

struct ValueEvent {
  float Min = 0;
  float Max = 0;
  BoundCallbacks<> OnValueEnter;
  BoundCallbacks<> OnValueExit;
};

class ValueEvents final : public engine::Component, public IBindable {
 public:
  ValueEvent valueEvent;
  bool eventIsActive = false;
  float value = 0;

  float Value() const { return value; }
  void Value(float v);
  void BindMembers(MemberBinder& binder) override;
};

}  // namespace Orvn
