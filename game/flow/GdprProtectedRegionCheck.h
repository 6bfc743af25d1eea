#pragma once
// Branches scene data on whether the device is in a region under data-protection law.
#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"

namespace Orvn {

class GdprProtectedRegionCheck final : public engine::Component {
 public:
  engine::BoundCallbacks<> isProtectedRegion;
  engine::BoundCallbacks<> isNotProtectedRegion;

  void OnEnable() override;
  std::string TypeName() const override { return "GdprProtectedRegionCheck"; }
};

}  // namespace Orvn
