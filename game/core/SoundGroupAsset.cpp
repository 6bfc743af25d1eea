/*
 * Reads a sound group's fields from content, checks their ranges and packs them into the
 * definition the audio manager uses.
 */
#include "game/core/SoundGroupAsset.h"

#include "engine/assets/FieldReader.h"

namespace Orvn {

engine::SoundGroupDef SoundGroupAsset::Definition() const {
  return {.name = GroupName(), .volume = volume, .loop = loop, .length = length, .clips = clips};
}

void SoundGroupAsset::Read(engine::FieldReader& r) {
  r.Optional("group", group);
  r.Optional("volume", volume);
  r.Optional("loop", loop);
  r.Optional("length", length);
  r.Optional("clips", clips);
  // Both ends are allowed: 0 and 1 pass, while 1.1 fails.
  if (volume < 0.0f || volume > 1.0f) r.Fail("volume", "a volume from 0 to 1");
  if (length <= 0.0f) r.Fail("length", "a length in seconds above 0");
}

}  // namespace Orvn
