/*
 * Reads a look from content, checks its two sizes and builds the body template from it, so the
 * template matches the look once Read returns.
 */
#include "game/hero/look/CharacterLookAsset.h"

#include "engine/assets/FieldReader.h"
#include "game/hero/look/LookFields.h"

namespace Orvn {

void CharacterLookAsset::Read(engine::FieldReader& r) {
  look_.name = name();
  r.Required("skin", look_.skin);
  r.Required("top", look_.top);
  r.Required("bottom", look_.bottom);
  r.Optional("hair", look_.hair);
  ReadHairStyle(r, look_.hairStyle);
  r.Optional("eyes", look_.eyes);
  r.Optional("eyeGlow", look_.eyeGlow);
  r.Optional("sleeves", look_.sleeves);
  r.Optional("calves", look_.calves);
  r.Optional("stripe", look_.stripe);
  r.Optional("build", look_.build);
  if (look_.build < 0.6f || look_.build > 1.6f) r.Fail("build", "a width from 0.6 to 1.6");
  r.Optional("headSize", look_.headSize);
  if (look_.headSize < 0.6f || look_.headSize > 1.8f) r.Fail("headSize", "a size from 0.6 to 1.8");
  r.Optional("parts", look_.parts);
  // Comes after all the reads because the builder takes the whole look; a field read later would
  // not reach the template. The name is set afterwards since this assignment replaces the prefab.
  template_ = HeroBodyBuilder::BodyPrefab(look_);
  template_.name = name();
}

}  // namespace Orvn
