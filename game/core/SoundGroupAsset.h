#pragma once
// A sound group of the audio manager, as content declares it: every group the game plays
// is one of these (in "sounds/"), so a misspelt sound name shows as an unknown group.
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioManager.h"

namespace Orvn {

class SoundGroupAsset final : public engine::DataAsset {
 public:
  std::string group;  // the name the game plays it by; the asset's own name when not given
  float volume = 1.0f;
  bool loop = false;
  float length = 1.0f;  // seconds a one-shot lasts when nothing reports its end
  std::vector<std::string> clips;

  const std::string& GroupName() const { return group.empty() ? name() : group; }
  engine::SoundGroupDef Definition() const;
  void Read(engine::FieldReader& reader) override;
};

}  // namespace Orvn
