#pragma once
// Chooses the colour theme of a level and writes its colours into the live theme.
//
// A theme index from level data wraps into the collection (7 of 3 themes is 1,
// -1 is 2). A permanent theme (set by a tester, or the green-screen theme) tells
// the level loader to keep it; nothing clears the flag.
#include "engine/scene/Component.h"
#include "game/level/OrvaneColorTheme.h"
#include "game/level/OrvaneThemeAsset.h"

namespace Orvn {

class ThemeController final : public engine::Component {
 public:
  engine::Ref<ColorThemeCollection> themeCollection;
  engine::Ref<OrvaneThemeAsset> currentTheme;
  engine::Ref<OrvaneThemeAsset> greenScreenTheme;
  engine::Ref<OrvaneColorTheme> colorTheme;

  ColorThemeCollection* ThemeCollection() const { return themeCollection.Get(); }
  OrvaneThemeAsset* CurrentTheme() const { return currentTheme.Get(); }
  bool CurrentThemeIsPermanent() const { return currentThemeIsPermanent_; }
  void CurrentThemeIsPermanent(bool value) { currentThemeIsPermanent_ = value; }

  void ApplyTheme(int themeIndex);
  void ApplyTheme(OrvaneThemeAsset* newTheme);
  void ApplyGreenScreenTheme();
  void SetPermanentTheme(int themeIndex);
  // `desiredIndex` wrapped into 0..count-1 of the collection; 0 without themes.
  int ThemeIndexHandler(int desiredIndex) const;
  // Writes the colours between the current theme's and `newTheme`'s at t (0..1) into the live theme.
  void LerpToTheme(const OrvaneThemeAsset& newTheme, float t);

 private:
  bool currentThemeIsPermanent_ = false;
};

}  // namespace Orvn
