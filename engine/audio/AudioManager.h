#pragma once
// Named sound groups, their voices and volumes. A stand-in for a mixer: it keeps
// the state (voices, volumes, fades, mute), records every request so tests can
// see what was asked, and forwards the sounding to an optional backend.
//
// A voice's heard volume is its own volume x its group's volume x the master
// volume, and 0 while everything is muted. Muting keeps voices going silently,
// so loops carry on when sound comes back. Without a backend a one-shot voice
// lasts its group's `length` seconds; with one, until the backend reports it
// finished. Fades and lengths run on unscaled time, stepped by Update (Attach
// installs it as a frame hook of a runtime).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/math/Math.h"

namespace engine {

class AudioManager;
class Runtime;

struct SoundGroupDef {
  std::string name;
  float volume = 1.0f;
  bool loop = false;
  // Seconds a one-shot voice lasts when no backend reports its end.
  float length = 1.0f;
  // Clip names the backend can play; a play picks them in turn. Empty: the group's name.
  std::vector<std::string> clips;
};

struct PlayOptions {
  float volume = 1.0f;
  float pitch = 1.0f;
  // Overrides the group's loop setting when set.
  int loop = -1;  // -1 group default, 0 once, 1 loop
  bool positional = false;
  Vector3 position{0.0f};
};

// A handle to a playing voice. Operations on a voice that has ended do nothing.
class SoundVoice {
 public:
  SoundVoice() = default;
  bool IsValid() const;
  bool IsPlaying() const { return IsValid(); }
  uint32_t id() const { return id_; }
  float volume() const;
  void SetVolume(float volume);
  float pitch() const;
  void SetPitch(float pitch);
  // Volume moves to `volume` over `seconds`.
  void FadeTo(float volume, float seconds);
  // Fades to silence, then stops.
  void FadeOut(float seconds);
  void Stop();
  // The volume heard now (group, master and mute applied).
  float EffectiveVolume() const;

 private:
  friend class AudioManager;
  SoundVoice(AudioManager* m, uint32_t id) : manager_(m), id_(id) {}
  AudioManager* manager_ = nullptr;
  uint32_t id_ = 0;
};

enum class AudioAction { Play, Stop, FadeOut, SetGroupVolume, SetMasterVolume, Mute, Unmute };

struct AudioRecord {
  AudioAction action;
  std::string group;  // empty for actions on everything
  float value = 0.0f;  // volume played or set, fade seconds
  bool positional = false;
  Vector3 position{0.0f};
};

class AudioManager {
 public:
  AudioManager();
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  // The game's audio manager.
  static AudioManager& Instance();

  void DefineGroup(SoundGroupDef def);
  bool HasGroup(std::string_view name) const;

  // Plays a group; an unknown group plays with default settings after a warning (once per name).
  SoundVoice Play(std::string_view group, float volume = 1.0f);
  SoundVoice PlayAtPosition(std::string_view group, const Vector3& position, float volume = 1.0f);
  SoundVoice Play(std::string_view group, const PlayOptions& options);

  bool IsPlaying(std::string_view group) const;
  int VoiceCount(std::string_view group) const;
  std::vector<SoundVoice> Voices(std::string_view group);
  void Stop(std::string_view group);
  void StopAll();
  // Fades every voice of the group to silence over `seconds`, then stops them.
  void FadeOut(std::string_view group, float seconds);

  float GroupVolume(std::string_view group) const;
  void SetGroupVolume(std::string_view group, float volume);
  float MasterVolume() const { return master_; }
  void SetMasterVolume(float volume);
  void MuteEverything();
  void UnmuteEverything();
  bool IsMuted() const { return muted_; }

  void Update(float unscaledSeconds);
  // Steps Update every frame of `runtime` (by its unscaled frame time). Attaching
  // again, or Detach, leaves the earlier hook in place but idle, so a runtime
  // that is gone is never touched.
  void Attach(Runtime& runtime);
  void Detach() { ++attachment_; }

  // Not owned; nullptr runs without sound.
  void SetBackend(IAudioBackend* backend);
  // The backend reports a one-shot voice that came to its end.
  void VoiceFinished(uint32_t voiceId);

  // The most recent requests, oldest first: at least the last kRecordLimit, at most twice as
  // many (the older half is dropped), so a session of any length keeps a bounded list.
  static constexpr size_t kRecordLimit = 2048;
  const std::vector<AudioRecord>& Records() const { return records_; }
  // Plays of the group since the last ClearRecords, however many.
  int PlayCount(std::string_view group) const;
  void ClearRecords() {
    records_.clear();
    // Counts go back to zero, names stay: the next plays of them allocate nothing.
    for (auto& [group, count] : playCounts_) count = 0;
  }
  // Stops everything and forgets groups, volumes, mute and records (tests).
  void Reset();

 private:
  friend class SoundVoice;
  struct Group {
    SoundGroupDef def;
    size_t nextClip = 0;
  };
  struct Voice {
    uint32_t id;
    std::string group;
    float volume, pitch;
    bool loop;
    float remaining;  // seconds left for a one-shot without a backend
    float fadeFrom = 0, fadeTo = 0, fadeTime = 0, fadeElapsed = 0;
    bool fading = false, stopAfterFade = false;
  };
  Group& GroupFor(std::string_view name);
  const Group* FindGroup(std::string_view name) const;
  Voice* FindVoice(uint32_t id);
  const Voice* FindVoice(uint32_t id) const;
  float Effective(const Voice& v) const;
  void Push(const Voice& v);
  void PushAll();
  void StopVoice(uint32_t id);
  void StartFade(Voice& v, float to, float seconds, bool stopAfter);
  void Record(AudioRecord record);

  std::unordered_map<std::string, Group> groups_;
  std::unordered_map<std::string, bool> warned_;
  std::vector<Voice> voices_;
  std::vector<uint32_t> ended_;  // scratch of Update, kept so a frame allocates nothing
  std::vector<uint32_t> fadeIds_;  // scratch of FadeOut, likewise
  std::vector<AudioRecord> records_;
  std::unordered_map<std::string, int> playCounts_;
  IAudioBackend* backend_ = nullptr;
  uint64_t attachment_ = 0;
  uint32_t nextId_ = 1;
  float master_ = 1.0f;
  bool muted_ = false;
};

}  // namespace engine
