/*
 * Keeps three things in step for sound and for haptics: the stored preference, the engine's output
 * and the toggle on screen. Awake applies the stored state before it listens to the toggles; from
 * then on a flip runs the matching setter, which changes the output first and the preference
 * after. Enabling the screen brings the toggles back to the stored values.
 */
#include "game/flow/InGameSettings.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/PreferenceStore.h"

namespace Orvn {

namespace {
// A missing key counts as on without asking the preference for its value: no key gives true, a
// stored false gives false.
bool Stored(const ObservablePrefBool& pref) {
  return !engine::PreferenceStore::Current().HasKey(pref.Key()) || pref.Value();
}
}  // namespace

void InGameSettings::ApplyStoredChoices() {
  // Local preferences on the same keys let this static method run without an InGameSettings in the
  // scene.
  const ObservablePrefBool haptic(kHapticKey, true), sound(kSoundKey, true);
  engine::Haptics::Instance().SetHapticsActive(Stored(haptic));
  if (Stored(sound))
    engine::AudioManager::Instance().UnmuteEverything();
  else
    engine::AudioManager::Instance().MuteEverything();
}

void InGameSettings::Awake() {
  hapticEnabled.Initialize(kHapticKey, true);
  soundEnabled.Initialize(kSoundKey, true);
  // The stored switches rule from the first frame: a player who turned sound off
  // does not hear the menu after a restart.
  ApplyStoredChoices();
  // The tokens are kept because OnDestroy needs them to remove these handlers, which capture this
  // and must not outlive it.
  if (auto* t = hapticToggle.Get()) hapticToken_ = t->onValueChanged.Add([this](bool on) { SetHapticEnabled(on); });
  if (auto* t = soundToggle.Get()) soundToken_ = t->onValueChanged.Add([this](bool on) { SetSoundEnabled(on); });
}

void InGameSettings::OnEnable() {
  RefreshHapticToggle();
  RefreshSoundToggle();
}

void InGameSettings::OnDestroy() {
  if (auto* t = hapticToggle.Get()) t->onValueChanged.Remove(hapticToken_);
  if (auto* t = soundToggle.Get()) t->onValueChanged.Remove(soundToken_);
}

bool InGameSettings::HapticEnabled() const { return Stored(hapticEnabled); }
bool InGameSettings::SoundEnabled() const { return Stored(soundEnabled); }

void InGameSettings::SetSoundEnabled(bool enable) {
  engine::Log::Debug(std::string("Set sound enabled") + (enable ? "True" : "False"));
  if (enable)
    engine::AudioManager::Instance().UnmuteEverything();
  else
    engine::AudioManager::Instance().MuteEverything();
  soundEnabled.Value(enable);
  // On a fresh store, switching on equals the default true and is not a change, so the key is
  // still missing here and has to be saved explicitly.
  if (!engine::PreferenceStore::Current().HasKey(kSoundKey)) soundEnabled.Save();
}

void InGameSettings::SetHapticEnabled(bool enable) {
  engine::Log::Debug(std::string("Set haptic enabled") + (enable ? "True" : "False"));
  engine::Haptics::Instance().SetHapticsActive(enable);
  // Lets the player feel that haptics are on; it must follow SetHapticsActive, since before that
  // they may still be off.
  if (enable) engine::Haptics::Instance().Play(engine::HapticTypes::Selection);
  hapticEnabled.Value(enable);
  // A value equal to the default is not a change, but the player's choice is still stored.
  if (!engine::PreferenceStore::Current().HasKey(kHapticKey)) hapticEnabled.Save();
}

void InGameSettings::Refresh(engine::Toggle* toggle, bool value) {
  if (!toggle) return;
  // When the toggle already has the right value there is nothing to set, but its look is still
  // brought up to date.
  if (toggle->isOn() != value)
    toggle->SetIsOn(value, false);  // shows the new state
  else
    toggle->ShowState();
}

void InGameSettings::RefreshHapticToggle() { Refresh(hapticToggle.Get(), HapticEnabled()); }
void InGameSettings::RefreshSoundToggle() { Refresh(soundToggle.Get(), SoundEnabled()); }

}  // namespace Orvn
