#pragma once
// A skate look in content. Its template is the skate the look builder makes, named
// after the asset.
//   {"name": "Skates_Classic", "kind": "SkateLook", "boot": [r, g, b], "wheels": [...],
//    "trail": [r, g, b, a], "style": "Inline" | "Quad" | "Blade" | "Hover", "bootShape": "High" | "Block", "wheelCount": 4,
//    "wheelSize": 1, "wheels2": [...], "wheelGlow": 0, "frame": [...], "cuff": [...], "toe": [...],
//    "bootHeight": 1, "parts": [LookPart, ...]}
// Only boot and wheels are required.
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
