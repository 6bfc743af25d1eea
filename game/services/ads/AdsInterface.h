#pragma once
// For buttons: requests a rewarded video, then runs one of two callback lists.
#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"

namespace Orvn {

class AdsInterface : public engine::Component {
 public:
  engine::BoundCallbacks<> rewardedAdSuccess;
  engine::BoundCallbacks<> rewardedAdFail;
  void PlayRewarded();
  std::string TypeName() const override { return "AdsInterface"; }
};

}  // namespace Orvn
