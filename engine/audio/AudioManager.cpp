/*
 * Keeps the list of playing voices and tells the optional backend what each should sound like.
 * Play adds a voice under a fresh id, and SoundVoice handles keep only that id and look the voice
 * up on each call, so they survive changes to the list. Volume changes go through Push, which
 * sends the combined volume, and Update steps fades and, without a backend, the remaining time of
 * one-shots. Voices leave the list through StopVoice, or through VoiceFinished when the backend
 * reports the end.
 */
#include "engine/audio/AudioManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr const char* kType = "AudioManager";
// Only the lower end is limited: -0.2 becomes 0, while 1.5 stays 1.5 and amplifies.
float Volume01(float v) { return std::max(0.0f, v); }
}  // namespace

// ---- SoundVoice ----

bool SoundVoice::IsValid() const { return manager_ && manager_->FindVoice(id_) != nullptr; }
// An ended voice reads as 0, just like a silent one; IsValid tells them apart.
float SoundVoice::volume() const {
  auto* v = manager_ ? manager_->FindVoice(id_) : nullptr;
  return v ? v->volume : 0.0f;
}
void SoundVoice::SetVolume(float volume) {
  if (auto* v = manager_ ? manager_->FindVoice(id_) : nullptr) {
    v->volume = Volume01(volume);
    // Ends a running fade, which would otherwise overwrite this volume at the next Update. A
    // pending fade-out is cancelled too, so the voice plays on.
    v->fading = false;
    manager_->Push(*v);
  }
}
float SoundVoice::pitch() const {
  auto* v = manager_ ? manager_->FindVoice(id_) : nullptr;
  return v ? v->pitch : 0.0f;
}
void SoundVoice::SetPitch(float pitch) {
  if (auto* v = manager_ ? manager_->FindVoice(id_) : nullptr) {
    v->pitch = pitch;
    manager_->Push(*v);
  }
}
// Replaces any fade in progress, including a FadeOut, whose stop at the end is then dropped.
void SoundVoice::FadeTo(float volume, float seconds) {
  if (auto* v = manager_ ? manager_->FindVoice(id_) : nullptr) manager_->StartFade(*v, volume, seconds, false);
}
void SoundVoice::FadeOut(float seconds) {
  if (auto* v = manager_ ? manager_->FindVoice(id_) : nullptr) manager_->StartFade(*v, 0.0f, seconds, true);
}
void SoundVoice::Stop() {
  if (manager_) manager_->StopVoice(id_);
}
float SoundVoice::EffectiveVolume() const {
  auto* v = manager_ ? manager_->FindVoice(id_) : nullptr;
  return v ? manager_->Effective(*v) : 0.0f;
}

// ---- AudioManager ----

AudioManager::~AudioManager() { Detach(); }

AudioManager& AudioManager::Instance() {
  static AudioManager instance;
  return instance;
}

void AudioManager::DefineGroup(SoundGroupDef def) {
  std::string name = def.name;
  def.volume = Volume01(def.volume);
  // Redefining a group restarts its clip rotation. Voices find their group by name, so those
  // already playing take the new volume from PushAll, but keep the loop and length they started
  // with.
  groups_[name] = Group{std::move(def), 0};
  playCounts_.try_emplace(name, 0);  // counted from the first play on without a new entry
  PushAll();
}

AudioManager::AudioManager() {
  // The records are bounded (see Record): all their room up front, so a frame that plays
  // a sound allocates nothing.
  records_.reserve(2 * kRecordLimit);
  voices_.reserve(32);
  ended_.reserve(32);
  fadeIds_.reserve(32);
}

bool AudioManager::HasGroup(std::string_view name) const { return FindGroup(name) != nullptr; }

const AudioManager::Group* AudioManager::FindGroup(std::string_view name) const {
  auto it = groups_.find(std::string(name));
  return it == groups_.end() ? nullptr : &it->second;
}

AudioManager::Group& AudioManager::GroupFor(std::string_view name) {
  std::string key(name);
  auto it = groups_.find(key);
  if (it != groups_.end()) return it->second;
  // The new group stays registered, so HasGroup is true for this name from here on.
  return groups_.emplace(key, Group{SoundGroupDef{.name = key}, 0}).first->second;
}

AudioManager::Voice* AudioManager::FindVoice(uint32_t id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}
const AudioManager::Voice* AudioManager::FindVoice(uint32_t id) const {
  for (const Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

float AudioManager::Effective(const Voice& v) const {
  if (muted_) return 0.0f;
  const Group* g = FindGroup(v.group);
  // For example, a voice at 0.5 in a group at 0.8 with master 0.5 is heard at 0.2. A voice whose
  // group is not found counts the group as 1.
  return v.volume * (g ? g->def.volume : 1.0f) * master_;
}

void AudioManager::Push(const Voice& v) {
  if (backend_) backend_->UpdateVoice(v.id, Effective(v), v.pitch);
}

void AudioManager::PushAll() {
  for (const Voice& v : voices_) Push(v);
}

SoundVoice AudioManager::Play(std::string_view group, float volume) { return Play(group, PlayOptions{.volume = volume}); }

SoundVoice AudioManager::PlayAtPosition(std::string_view group, const Vector3& position, float volume) {
  return Play(group, PlayOptions{.volume = volume, .positional = true, .position = position});
}

SoundVoice AudioManager::Play(std::string_view group, const PlayOptions& options) {
  if (group.empty()) {
    Log::Warning(Log::Line(kType, "Play asked with no sound group name; nothing played"));
    return {};
  }
  // Has to run before GroupFor, which creates the group and would make an unknown name look known.
  if (!FindGroup(group) && !warned_[std::string(group)]) {
    warned_[std::string(group)] = true;
    Log::Warning(Log::Line(kType, fmt::format("Unknown sound group \"{}\"; playing it with default settings", group)));
  }
  Group& g = GroupFor(group);
  // A loop option below 0 takes the group's setting, 1 loops and any other value plays once. A
  // negative length becomes 0, so without a backend such a one-shot ends at the next Update.
  Voice v{nextId_++, g.def.name, Volume01(options.volume), options.pitch,
          options.loop < 0 ? g.def.loop : options.loop == 1, std::max(0.0f, g.def.length)};
  // Listed before the backend starts it, so a VoiceFinished arriving during StartVoice already
  // finds the voice.
  voices_.push_back(v);
  Record({AudioAction::Play, g.def.name, v.volume, options.positional, options.position});
  if (backend_) {
    // Three clips play as 0, 1, 2, 0 and so on. The counter moves only when a backend is set and
    // the group has clips.
    std::string clip = g.def.clips.empty() ? g.def.name : g.def.clips[g.nextClip++ % g.def.clips.size()];
    backend_->StartVoice({v.id, g.def.name, clip, Effective(v), v.pitch, v.loop, options.positional, options.position});
  }
  return SoundVoice(this, v.id);
}

bool AudioManager::IsPlaying(std::string_view group) const { return VoiceCount(group) > 0; }

int AudioManager::VoiceCount(std::string_view group) const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.group == group; }));
}

std::vector<SoundVoice> AudioManager::Voices(std::string_view group) {
  std::vector<SoundVoice> out;
  for (const Voice& v : voices_)
    if (v.group == group) out.push_back(SoundVoice(this, v.id));
  return out;
}

// An id no longer in the list is ignored, so callers may pass one twice. Erasing shifts later
// voices, which invalidates pointers and references into voices_.
void AudioManager::StopVoice(uint32_t id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  if (it == voices_.end()) return;
  voices_.erase(it);
  if (backend_) backend_->StopVoice(id);
}

void AudioManager::Stop(std::string_view group) {
  Record({AudioAction::Stop, std::string(group)});
  // Ids are gathered first because StopVoice erases from the list being walked.
  std::vector<uint32_t> ids;
  for (const Voice& v : voices_)
    if (v.group == group) ids.push_back(v.id);
  for (uint32_t id : ids) StopVoice(id);
}

void AudioManager::StopAll() {
  Record({AudioAction::Stop, ""});
  while (!voices_.empty()) StopVoice(voices_.back().id);
}

void AudioManager::StartFade(Voice& v, float to, float seconds, bool stopAfter) {
  // No time to fade over, so the result applies at once; this also keeps fadeTime above 0 for the
  // division in Update. With stopAfter the voice is erased, and the caller's reference to it must
  // not be used afterwards.
  if (seconds <= 0.0f) {
    if (stopAfter) {
      StopVoice(v.id);
      return;
    }
    v.volume = Volume01(to);
    v.fading = false;
    Push(v);
    return;
  }
  // Starts at the current volume, so a fade that interrupts another continues without a jump.
  v.fadeFrom = v.volume;
  v.fadeTo = Volume01(to);
  v.fadeTime = seconds;
  v.fadeElapsed = 0.0f;
  v.fading = true;
  v.stopAfterFade = stopAfter;
}

void AudioManager::FadeOut(std::string_view group, float seconds) {
  Record({AudioAction::FadeOut, std::string(group), seconds});
  // Ids first (a fade may change the voice list); the list is kept, so a fade allocates nothing.
  std::vector<uint32_t> ids = std::move(fadeIds_);
  ids.clear();
  for (const Voice& v : voices_)
    if (v.group == group) ids.push_back(v.id);
  // Each voice is looked up again by id, since a fade of zero seconds erases it and moves the
  // others.
  for (uint32_t id : ids)
    if (Voice* v = FindVoice(id)) StartFade(*v, 0.0f, seconds, true);
  fadeIds_ = std::move(ids);
}

float AudioManager::GroupVolume(std::string_view group) const {
  const Group* g = FindGroup(group);
  return g ? g->def.volume : 1.0f;
}

void AudioManager::SetGroupVolume(std::string_view group, float volume) {
  // Creates the group if it is unknown, so a later Play of that name gives no warning.
  GroupFor(group).def.volume = Volume01(volume);
  Record({AudioAction::SetGroupVolume, std::string(group), Volume01(volume)});
  PushAll();
}

void AudioManager::SetMasterVolume(float volume) {
  master_ = Volume01(volume);
  Record({AudioAction::SetMasterVolume, "", master_});
  PushAll();
}

void AudioManager::MuteEverything() {
  muted_ = true;
  Record({AudioAction::Mute, ""});
  PushAll();
}

void AudioManager::UnmuteEverything() {
  muted_ = false;
  Record({AudioAction::Unmute, ""});
  PushAll();
}

void AudioManager::Update(float dt) {
  // Negative time counts as 0, so fades never run backwards.
  dt = std::max(0.0f, dt);
  std::vector<uint32_t>& ended = ended_;
  ended.clear();
  for (Voice& v : voices_) {
    if (v.fading) {
      v.fadeElapsed += dt;
      float t = Mathf::Clamp01(v.fadeElapsed / v.fadeTime);
      // Fading from 1 to 0 over 2 seconds, 0.5 seconds in gives t = 0.25 and a volume of 0.75.
      v.volume = Mathf::LerpUnclamped(v.fadeFrom, v.fadeTo, t);
      if (t >= 1.0f) {
        v.fading = false;
        if (v.stopAfterFade) ended.push_back(v.id);
      }
      Push(v);
    }
    // A fade-out and the length can both end in the same step and list the id twice; StopVoice
    // ignores the second.
    if (!v.loop && !backend_) {
      v.remaining -= dt;
      if (v.remaining <= 0.0f) ended.push_back(v.id);
    }
  }
  // Stopped only after the loop, because erasing inside it would invalidate the iteration.
  for (uint32_t id : ended) StopVoice(id);
}

void AudioManager::Attach(Runtime& runtime) {
  uint64_t mine = ++attachment_;
  // The hook carries its own number and runs only while that is the latest, so a second Attach
  // does not step Update twice per frame.
  runtime.AddFrameHook([this, mine] {
    if (mine == attachment_) Update(Time::unscaledDeltaTime());
  });
}

void AudioManager::SetBackend(IAudioBackend* backend) { backend_ = backend; }

void AudioManager::VoiceFinished(uint32_t voiceId) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voiceId](const Voice& v) { return v.id == voiceId; });
  // A looping voice stays listed even if reported. The backend is not told to stop, as the report
  // came from it.
  if (it != voices_.end() && !it->loop) voices_.erase(it);
}

void AudioManager::Record(AudioRecord record) {
  // Counted apart from the list, so dropping old records leaves PlayCount exact.
  if (record.action == AudioAction::Play) ++playCounts_[record.group];
  // Dropping the older half at twice the limit keeps the cost per record constant.
  if (records_.size() >= 2 * kRecordLimit) records_.erase(records_.begin(), records_.begin() + kRecordLimit);
  records_.push_back(std::move(record));
}

int AudioManager::PlayCount(std::string_view group) const {
  auto it = playCounts_.find(std::string(group));
  return it == playCounts_.end() ? 0 : it->second;
}

// The backend stays set, and nextId_ keeps counting so that handles from before never match a new
// voice. Update needs a new Attach to run by itself again.
void AudioManager::Reset() {
  while (!voices_.empty()) StopVoice(voices_.back().id);
  groups_.clear();
  warned_.clear();
  ClearRecords();
  master_ = 1.0f;
  muted_ = false;
  Detach();
}

}  // namespace engine
