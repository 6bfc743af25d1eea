#pragma once
// A skate look in content: the colours of the boot, the wheels and the trail. Its
// template is the skate the look builder makes with them, named after the asset.
//   {"name": "Skates_Classic", "kind": "SkateLook", "boot": [r, g, b], "wheels": [...], "trail": [r, g, b, a]}
#include "engine/math/Math.h"
#include "game/hero/look/HeroBodyBuilder.h"
#include "game/hero/look/RepresentationAsset.h"

namespace Orvn {

class SkateLookAsset final : public RepresentationAsset {
 public:
  const SkateLook& Look() const { return look_; }
  const engine::Prefab& Template() const override { return template_; }
  void Read(engine::FieldReader& r) override;

 private:
  SkateLook look_;
  engine::Prefab template_;
};

}  // namespace Orvn
