/*
 * Checks how a device is judged to be in a protected region: a country is taken from a locale
 * name, then looked up among the protected ones. The last test drives the whole decision through
 * environment variables, which belong to the process, so it saves them first and puts them back at
 * the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "game/services/PrivacyRegion.h"

using Orvn::PrivacyRegion;

TEST(PrivacyRegion, ReadsTheCountryOfALocale) {
  struct Case {
    const char* locale;
    std::optional<std::string> country;
  };
  // The country is exactly two letters after the underscore and comes back in upper case: en_us
  // gives US, while en_USA and en_1X give nothing.
  for (const Case& c : {Case{"de_DE.UTF-8", "DE"}, Case{"fr_FR", "FR"}, Case{"en_us.utf8@euro", "US"},
                        Case{"C.UTF-8", std::nullopt}, Case{"POSIX", std::nullopt}, Case{"", std::nullopt},
                        Case{"en_USA", std::nullopt}, Case{"en_1X", std::nullopt}})
    EXPECT_EQ(PrivacyRegion::CountryOfLocale(c.locale), c.country) << c.locale;
  for (const char* country : {"DE", "fr", "GB", "NO", "CH"}) EXPECT_TRUE(PrivacyRegion::IsProtectedCountry(country)) << country;
  for (const char* country : {"US", "JP", "BR", ""}) EXPECT_FALSE(PrivacyRegion::IsProtectedCountry(country)) << country;
}

// The tester's setting wins over the locale; a device whose country cannot be told is asked
// for consent.
TEST(PrivacyRegion, AnswersForTheDeviceFromItsEnvironment) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  Saved saved[] = {{PrivacyRegion::kRegionVariable, {}}, {"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
  // Clearing all four keeps the locale of the machine running the tests out of the cases; LC_ALL
  // and LC_MESSAGES then stay unset throughout.
  for (Saved& s : saved) {
    if (const char* v = std::getenv(s.name)) s.value = v;
    ::unsetenv(s.name);
  }
  struct Case {
    const char *region, *lang;
    bool isProtected;
  };
  for (const Case& c : {Case{nullptr, "en_US.UTF-8", false}, Case{nullptr, "it_IT.UTF-8", true},
                        Case{"US", "it_IT.UTF-8", false}, Case{"SE", nullptr, true}, Case{nullptr, "C.UTF-8", true},
                        Case{nullptr, nullptr, true}}) {
    SCOPED_TRACE(std::string(c.region ? c.region : "-") + " " + (c.lang ? c.lang : "-"));
    c.region ? ::setenv(PrivacyRegion::kRegionVariable, c.region, 1) : ::unsetenv(PrivacyRegion::kRegionVariable);
    c.lang ? ::setenv("LANG", c.lang, 1) : ::unsetenv("LANG");
    EXPECT_EQ(PrivacyRegion::DeviceIsProtected(), c.isProtected);
  }
  // A variable that was unset before is unset again, not left as an empty string.
  for (const Saved& s : saved) s.value ? ::setenv(s.name, s.value->c_str(), 1) : ::unsetenv(s.name);
}
