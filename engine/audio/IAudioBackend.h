#pragma once
// Where the audio manager's voices really sound (front/ implements it with SDL
// audio). The manager keeps every decision; the backend only plays.
#include <cstdint>
#include <string>

#include "engine/math/Math.h"

namespace engine {

struct VoiceStart {
  uint32_t voiceId = 0;
  std::string group;
  std::string clip;  // the group's clip, or the group name when it names none
  float volume = 1.0f;  // already scaled by group, master and mute
  float pitch = 1.0f;
  bool loop = false;
  bool positional = false;
  Vector3 position{0.0f};
};

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  virtual void StartVoice(const VoiceStart& start) = 0;
  virtual void UpdateVoice(uint32_t voiceId, float volume, float pitch) = 0;
  virtual void StopVoice(uint32_t voiceId) = 0;
};

}  // namespace engine
