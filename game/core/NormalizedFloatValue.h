#pragma once
// A float variable that holds A / B of two float references, recomputed on every
// write to either while the asset is enabled. The division is unguarded: B = 0
// gives an infinite or not-a-number value. Content: "valueA", "valueB" as references.
#include "game/core/BaseReference.h"
#include "game/core/Variable.h"

namespace Orvn {

class NormalizedFloatValue final : public Variable<float> {
 public:
  BaseReference<float> valueA;
  BaseReference<float> valueB;

  void Read(engine::FieldReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Compute();
};

}  // namespace Orvn
