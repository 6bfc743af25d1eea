#pragma once
// Starts the social SDK when created and reports the app's activation to it;
// while the SDK's own screens hide the game, game time stands still.
#include "engine/scene/Component.h"

namespace Orvn {

class FbInitializer final : public engine::Component {
 public:
  void Awake() override;
  std::string TypeName() const override { return "FbInitializer"; }
};

}  // namespace Orvn
