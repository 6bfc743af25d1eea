#pragma once
// Plays the audio manager's voices through SDL audio with synthesized clips.
// When no audio device opens the backend stays silent and the game goes on
// (the manager then times one-shots itself).
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "front/audio/SoundSynth.h"

namespace front {

class SdlAudioBackend final : public engine::IAudioBackend {
 public:
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool IsOpen() const { return device_ != 0; }
  void StartVoice(const engine::VoiceStart& start) override;
  void UpdateVoice(uint32_t voiceId, float volume, float pitch) override;
  void StopVoice(uint32_t voiceId) override;
  // Reports finished one-shots to the audio manager; call once per frame on the main thread.
  void Poll();

 private:
  struct Voice {
    uint32_t id;
    std::shared_ptr<const SynthClip> clip;
    double position = 0.0;
    float volume, pitch;
    bool loop;
  };
  static void Callback(void* self, unsigned char* stream, int bytes);
  void Mix(float* out, int frames);
  std::shared_ptr<const SynthClip> ClipFor(const std::string& name);

  unsigned device_ = 0;
  std::map<std::string, std::shared_ptr<const SynthClip>> clips_;
  std::vector<Voice> voices_;     // touched by the audio thread under the device lock
  std::vector<uint32_t> finished_;
};

}  // namespace front
