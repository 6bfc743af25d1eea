#pragma once
// The more-keys pop-up: its button asks the chest room to play the ad.
#include <functional>

#include "engine/scene/Component.h"

namespace Orvn {

class AdForKeysPopUp final : public engine::Component {
 public:
  std::function<void()> WatchAdForKeysButtonClickedDelegate;
  void OnWatchAdForKeysButtonClicked() {
    if (WatchAdForKeysButtonClickedDelegate) WatchAdForKeysButtonClickedDelegate();
  }
  std::string TypeName() const override { return "AdForKeysPopUp"; }
};

}  // namespace Orvn
