#pragma once
// The services kit's answer to "is this device in a region under data-protection law?".
// The stand-in reads the device's country from its locale (LC_ALL, then LC_MESSAGES,
// then LANG, as "de_DE.UTF-8"), or from SKATELINE_REGION ("DE") when a tester sets it.
// A device whose country cannot be told is treated as protected: asking for consent
// where it was not needed costs a tap, not asking where it was is a breach.
#include <optional>
#include <string>
#include <string_view>

namespace Orvn {

class PrivacyRegion {
 public:
  static constexpr const char* kRegionVariable = "SKATELINE_REGION";

  // The two-letter country of a locale name ("de_DE.UTF-8" -> "DE"); none for "C", "POSIX" or "".
  static std::optional<std::string> CountryOfLocale(std::string_view locale);
  // The countries of the EU, the EEA, the United Kingdom and Switzerland.
  static bool IsProtectedCountry(std::string_view country);
  // The device's country from the environment, none when it cannot be told.
  static std::optional<std::string> DeviceCountry();
  // The kit's answer for this device.
  static bool DeviceIsProtected();
};

}  // namespace Orvn
