/*
 * Works out a country code from environment variables and tests it against a fixed list.
 * DeviceCountry prefers the explicit region variable and then falls back to the locale, which
 * CountryOfLocale takes apart. DeviceIsProtected combines the two steps and turns a missing
 * country into a yes.
 */
#include "game/services/PrivacyRegion.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace Orvn {

namespace {
std::string Upper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}
bool IsCountryCode(std::string_view s) {
  return s.size() == 2 && std::isalpha(static_cast<unsigned char>(s[0])) && std::isalpha(static_cast<unsigned char>(s[1]));
}
}  // namespace

std::optional<std::string> PrivacyRegion::CountryOfLocale(std::string_view locale) {
  // language[_TERRITORY][.codeset][@modifier]
  const size_t underscore = locale.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  std::string_view territory = locale.substr(underscore + 1);
  // For "sr_RS@latin" the text after the underscore is "RS@latin", and the cut at '@' leaves "RS".
  // Without a codeset or modifier the whole remainder is kept.
  territory = territory.substr(0, territory.find_first_of(".@"));
  // Territories that are not two letters, such as the "001" in "en_001", give no country.
  if (!IsCountryCode(territory)) return std::nullopt;
  return Upper(territory);
}

bool PrivacyRegion::IsProtectedCountry(std::string_view country) {
  // Keep the array size equal to the number of codes: spare slots would be empty strings and would
  // match an empty country.
  static constexpr std::array<std::string_view, 32> kProtected = {
      "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
      "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH"};
  const std::string code = Upper(country);
  return std::find(kProtected.begin(), kProtected.end(), code) != kProtected.end();
}

std::optional<std::string> PrivacyRegion::DeviceCountry() {
  // A value that is not two letters is ignored and the locale decides instead.
  if (const char* given = std::getenv(kRegionVariable); given && IsCountryCode(given)) return Upper(given);
  // The first locale variable that is set decides, as for the C library.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return CountryOfLocale(value);
  // Reached only when none of the three variables holds text. With LC_ALL=C the loop has already
  // returned no country, even if LANG names one.
  return std::nullopt;
}

bool PrivacyRegion::DeviceIsProtected() {
  const std::optional<std::string> country = DeviceCountry();
  return !country || IsProtectedCountry(*country);
}

}  // namespace Orvn
