#pragma once
// Haptic feedback: the kinds the game plays, a global on/off switch, and a
// record of what was played (for tests). A backend, when set, makes the device
// vibrate; with the switch off nothing is played or recorded.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class HapticTypes { Selection, Success, LightImpact, MediumImpact, HeavyImpact };

// "Selection", "Success", "LightImpact", "MediumImpact", "HeavyImpact".
std::string_view HapticTypeName(HapticTypes type);
// Reads those names (case-insensitive); none for anything else.
std::optional<HapticTypes> ParseHapticType(std::string_view name);

class IHapticBackend {
 public:
  virtual ~IHapticBackend() = default;
  virtual void Play(HapticTypes type) = 0;
};

class Haptics {
 public:
  // The plays are bounded (see Played): all their room up front, so a play allocates nothing.
  Haptics() { played_.reserve(2 * kRecordLimit); }
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  static Haptics& Instance();

  // Plays unless switched off; tells whether it played.
  bool Play(HapticTypes type);
  bool HapticsActive() const { return active_; }
  void SetHapticsActive(bool active) { active_ = active; }

  // Not owned; nullptr plays nothing on a device.
  void SetBackend(IHapticBackend* backend) { backend_ = backend; }

  // The most recent plays, oldest first: at least the last kRecordLimit, at most twice as
  // many (the older half is dropped), so a session of any length keeps a bounded list.
  static constexpr size_t kRecordLimit = 2048;
  const std::vector<HapticTypes>& Played() const { return played_; }
  // Plays of the type since the last ClearRecords, however many.
  int Count(HapticTypes type) const;
  void ClearRecords() {
    played_.clear();
    counts_.fill(0);
  }
  // Switch on, records cleared, no backend (tests).
  void Reset();

 private:
  std::vector<HapticTypes> played_;
  std::array<int, 5> counts_{};
  IHapticBackend* backend_ = nullptr;
  bool active_ = true;
};

}  // namespace engine
