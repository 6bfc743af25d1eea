#pragma once
// One piece of the jigsaw picture. Its picture name identifies it (the gift that reveals
// it names the same picture); its image is the cover over that part of the picture,
// tinted with the hidden colour until the piece is revealed.
#include <string>

#include "engine/core/BoundCallbacks.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace Orvn {

class JigsawCell final : public engine::Component {
 public:
  engine::Ref<engine::Image> jigsawImage;
  engine::BoundCallbacks<> setRevealed;
  engine::BoundCallbacks<> setHidden;
  engine::BoundCallbacks<> reveal;
  engine::Color revealedColor{1, 1, 1, 0};
  engine::Color hiddenColor{1, 1, 1, 1};

  // Shows the piece as revealed or hidden at once.
  void SetRevealed(bool revealed);
  // Reveals the piece with its animation: the cover fades to the revealed colour while
  // the piece gives a short punch.
  void Reveal();
  bool IsRevealed() const { return revealed_; }

  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
  const std::string& CurrentSprite() const { return sprite_; }

  std::string TypeName() const override { return "JigsawCell"; }

 private:
  std::string sprite_;
  bool revealed_ = false;
};

}  // namespace Orvn
