#pragma once
// The revive offer's countdown as the player sees it: a bar that empties and the
// seconds left, both read every frame from the game controller's
// ReviveOfferElapsedTimeNormalized (the flow graph's countdown runs it).
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class ReviveOfferView final : public engine::Component {
 public:
  engine::Ref<engine::ProgressBar> timeLeftBar;
  engine::Ref<engine::Label> secondsLeftLabel;
  // The offer's length in seconds (the same value the countdown runs over).
  BaseReference<float> offerSeconds{5.0f};

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
  std::string TypeName() const override { return "ReviveOfferView"; }

 private:
  void Refresh();
  int shownSeconds_ = -1;
};

}  // namespace Orvn
