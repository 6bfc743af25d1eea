#pragma once
// Sends A / B to outValue whenever either reference is written (0 when A or B is 0).
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"
#include "game/core/MemberBinding.h"

namespace Orvn {

class NormalizeValue final : public engine::Component, public IBindable {
 public:
  BaseReference<float> valueA;
  BaseReference<float> valueB;
  BoundCallbacks<float> outValue;

  float ValueA() const { return valueA.Value(); }
  void ValueA(float v) { valueA.Value(v); }
  float ValueB() const { return valueB.Value(); }
  void ValueB(float v) { valueB.Value(v); }
  // Unguarded: infinite or not a number when B is 0.
  float OutValue() const { return valueA.Value() / valueB.Value(); }

  void OnEnable() override;
  void OnDisable() override;
  void BindMembers(MemberBinder& binder) override;

 private:
  void Compute();
};

}  // namespace Orvn
