/*
 * Holds the haptic name table and the process-wide player. A play passes the switch, the counter
 * of its type, the bounded history and then the backend, so it is counted and reported as played
 * even with no backend set.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {
// A new type needs a row here and a larger counts_, which has five slots and is indexed by the
// enum's value.
constexpr std::array<std::pair<HapticTypes, std::string_view>, 5> kNames{{
    {HapticTypes::Selection, "Selection"},
    {HapticTypes::Success, "Success"},
    {HapticTypes::LightImpact, "LightImpact"},
    {HapticTypes::MediumImpact, "MediumImpact"},
    {HapticTypes::HeavyImpact, "HeavyImpact"},
}};

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter: std::tolower is undefined for a negative char.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::string_view HapticTypeName(HapticTypes type) {
  for (auto& [t, n] : kNames)
    if (t == type) return n;
  return "Unknown";
}

std::optional<HapticTypes> ParseHapticType(std::string_view name) {
  for (auto& [t, n] : kNames)
    if (SameLetters(n, name)) return t;
  return std::nullopt;
}

Haptics& Haptics::Instance() {
  static Haptics instance;
  return instance;
}

bool Haptics::Play(HapticTypes type) {
  if (!active_) return false;
  ++counts_[static_cast<size_t>(type)];
  // With 4096 entries held, the oldest 2048 go and this play becomes entry 2049, so the list never
  // outgrows the room reserved in the constructor.
  if (played_.size() >= 2 * kRecordLimit) played_.erase(played_.begin(), played_.begin() + kRecordLimit);
  played_.push_back(type);
  if (backend_) backend_->Play(type);
  return true;
}

int Haptics::Count(HapticTypes type) const {
  return counts_[static_cast<size_t>(type)];
}

void Haptics::Reset() {
  ClearRecords();
  backend_ = nullptr;
  active_ = true;
}

}  // namespace engine
