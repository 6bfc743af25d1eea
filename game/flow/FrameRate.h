#pragma once
// Aims the app at 60 frames a second from its first frame.
#include "engine/scene/Component.h"

namespace Orvn {

class FrameRate final : public engine::Component {
 public:
  void Start() override;
  std::string TypeName() const override { return "FrameRate"; }
};

}  // namespace Orvn
