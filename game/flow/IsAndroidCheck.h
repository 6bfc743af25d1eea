#pragma once
// Branches scene data on the platform: the game is built for Android, so only
// isAndroid ever runs.
#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"

namespace Orvn {

class IsAndroidCheck final : public engine::Component {
 public:
  engine::BoundCallbacks<> isAndroid;
  engine::BoundCallbacks<> isNotAndroid;

  void OnEnable() override;
  std::string TypeName() const override { return "IsAndroidCheck"; }
};

}  // namespace Orvn
