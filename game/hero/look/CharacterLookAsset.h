#pragma once
// A character look in content. Its template is the body the look builder makes, named
// after the asset.
//   {"name": "Look_Kira", "kind": "CharacterLook", "skin": [r, g, b], "top": [...], "bottom": [...],
//    "hair": [...], "hairStyle": "Short" | "Long" | "Ponytail" | "Bun" | "Spiky" | "Bald" | "Mohawk" |
//    "Pigtails" | "Afro" | "Bob", "eyes": [...], "eyeGlow": 0, "sleeves": [...], "calves": [...], "stripe": [...], "build": 1,
//    "headSize": 1, "parts": [LookPart, ...]}
// Only skin, top and bottom are required.
#include "game/hero/look/HeroBodyBuilder.h"
#include "game/hero/look/RepresentationAsset.h"

namespace Orvn {

class CharacterLookAsset final : public RepresentationAsset {
 public:
  const BodyLook& Look() const { return look_; }
  const engine::Prefab& Template() const override { return template_; }
  void Read(engine::FieldReader& r) override;

 private:
  BodyLook look_;
  engine::Prefab template_;
};

}  // namespace Orvn
