#pragma once
// The player's sound and haptics switches on the settings screen. Each is a
// stored boolean (missing reads as on) shown by a toggle; flipping the toggle
// writes the switch through to the audio manager or the haptics and the store.
#include "engine/scene/Object.h"
#include "engine/ui/Toggle.h"
#include "game/core/ObservablePref.h"

namespace Orvn {

class InGameSettings final : public engine::Component {
 public:
  static constexpr const char* kHapticKey = "inGameSettings.hapticEnabled";
  static constexpr const char* kSoundKey = "inGameSettings.soundEnabled";

  engine::Ref<engine::Toggle> hapticToggle;
  engine::Ref<engine::Toggle> soundToggle;
  ObservablePrefBool hapticEnabled;
  ObservablePrefBool soundEnabled;

  bool HapticEnabled() const;
  void HapticEnabled(bool value) { SetHapticEnabled(value); }
  bool SoundEnabled() const;
  void SoundEnabled(bool value) { SetSoundEnabled(value); }

  void SetHapticEnabled(bool enable);
  void SetSoundEnabled(bool enable);
  void RefreshHapticToggle();
  void RefreshSoundToggle();
  // Puts the stored switches (missing reads as on) into the audio manager and the
  // haptics: what a screen that silenced the game gives back.
  static void ApplyStoredChoices();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "InGameSettings"; }

 private:
  static void Refresh(engine::Toggle* toggle, bool value);
  int hapticToken_ = 0;
  int soundToken_ = 0;
};

}  // namespace Orvn
