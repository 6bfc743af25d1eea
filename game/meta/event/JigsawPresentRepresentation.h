#pragma once
// The gift box on the jigsaw screen. Its opening animation calls IsOpened() when it ends.
#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"

namespace Orvn {

class JigsawPresentRepresentation final : public engine::Component {
 public:
  engine::BoundCallbacks<> openAnimationFinished;

  void IsOpened() {
    if (openAnimationFinished) openAnimationFinished.Invoke();
  }
  std::string TypeName() const override { return "JigsawPresentRepresentation"; }
};

}  // namespace Orvn
