#pragma once
// The camera rig's source of input axes: 0 while the pointer is over an interface
// element, otherwise the horizontal of the active input device's left stick
// (there is none on this platform, so 0).
#include <string_view>

#include "engine/scene/Component.h"

namespace Orvn {

class CameraOrbitControl : public engine::Component {
 public:
  // The one source the rig asks; set on the first frame.
  static CameraOrbitControl* Source();
  // The left stick's horizontal, for platforms with a pad (and tests).
  float stickHorizontal = 0.0f;
  float GetAxis(std::string_view name) const;
  void Start() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "CameraOrbitControl"; }
};

}  // namespace Orvn
