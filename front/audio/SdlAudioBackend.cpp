/*
 * Game-side calls add, change and remove entries in voices_, while SDL's audio callback mixes
 * those entries into one mono float stream. Both sides share voices_ and finished_, so the game
 * side takes the device lock, which SDL also holds while the callback runs. A one-shot that runs
 * out leaves its id in finished_, and Poll later passes it to the audio manager. Without an open
 * device, device_ stays 0 and the voice calls and Poll return at once.
 */
#include "front/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"

namespace front {

SdlAudioBackend::SdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Warning(fmt::format("No sound: the audio system does not start ({})", SDL_GetError()));
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlAudioBackend::Callback;
  want.userdata = this;
  // The last 0 allows no format changes, so SDL converts for the hardware and Mix can count on
  // mono floats at kSampleRate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    engine::Log::Warning(fmt::format("No sound: no audio device opens ({})", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // SDL opens devices paused; the callback first runs after this call.
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_) {
    // Closing stops the callback before voices_ and clips_ are destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

// Synthesizes a name once and then shares the clip. Mix never touches clips_, so this needs no
// lock.
std::shared_ptr<const SynthClip> SdlAudioBackend::ClipFor(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  auto clip = std::make_shared<const SynthClip>(SynthesizeClip(name));
  clips_.emplace(name, clip);
  return clip;
}

void SdlAudioBackend::StartVoice(const engine::VoiceStart& s) {
  if (!device_) return;
  auto clip = ClipFor(s.clip.empty() ? s.group : s.clip);  // synthesized outside the lock
  SDL_LockAudioDevice(device_);
  voices_.push_back({s.voiceId, clip, 0.0, s.volume, s.pitch, s.loop});
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::UpdateVoice(uint32_t id, float volume, float pitch) {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  for (auto& v : voices_)
    if (v.id == id) {
      v.volume = volume;
      v.pitch = pitch;
    }
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::StopVoice(uint32_t id) {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::Poll() {
  if (!device_) return;
  std::vector<uint32_t> done;
  SDL_LockAudioDevice(device_);
  // Swapping keeps the lock short and empties finished_, so no id is handed over twice.
  done.swap(finished_);
  SDL_UnlockAudioDevice(device_);
  for (uint32_t id : done) engine::AudioManager::Instance().VoiceFinished(id);
}

void SdlAudioBackend::Callback(void* self, unsigned char* stream, int bytes) {
  static_cast<SdlAudioBackend*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

void SdlAudioBackend::Mix(float* out, int frames) {
  std::fill(out, out + frames, 0.0f);
  for (auto& v : voices_) {
    const auto& s = v.clip->samples;
    // An empty one-shot is still reported as finished below, since its position 0 is not less than
    // its size 0.
    if (s.empty()) continue;
    for (int i = 0; i < frames; ++i) {
      size_t k = static_cast<size_t>(v.position);
      if (k >= s.size()) {
        if (!v.loop) break;
        // Subtracting the length keeps the fraction: with 100 samples, 100.4 becomes 0.4, so the
        // step stays even across the wrap.
        v.position -= static_cast<double>(s.size());
        k = static_cast<size_t>(v.position);
      }
      out[i] += s[k] * v.volume;
      // The floor keeps a zero or negative pitch moving forward, so a one-shot still ends.
      v.position += std::max(0.05f, v.pitch);
    }
  }
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  for (auto it = voices_.begin(); it != voices_.end();)
    if (!it->loop && it->position >= static_cast<double>(it->clip->samples.size())) {
      finished_.push_back(it->id);
      it = voices_.erase(it);
    } else {
      ++it;
    }
}

}  // namespace front
