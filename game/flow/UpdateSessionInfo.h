#pragma once
// Keeps an integer reference at the analytics session count while enabled.
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class UpdateSessionInfo final : public engine::Component {
 public:
  BaseReference<int> outSessionCount;

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "UpdateSessionInfo"; }

 private:
  void Write();
  int listener_ = 0;
};

}  // namespace Orvn
