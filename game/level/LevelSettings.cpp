/*
 * Loads a level slot's settings from content and picks the generator for a given level of that
 * slot. Read fills the fields and then checks the rules that tie them together. The two codecs
 * turn a name or number into an enum value for it. The generators are reached through variables,
 * so lookups give null while a variable is unset or holds nothing.
 */
#include "game/level/LevelSettings.h"

engine::LevelGenerator* LevelSettings::LevelGenerator() const {
  LevelGeneratorVariable* v = levelGenerator.Get();
  return v ? v->Value().Get() : nullptr;
}

// With tutorialUntilLevel 3 and a tutorial generator set, levels 1 to 3 take the tutorial
// variable; level 4, and also level 0, take levelGenerator.
const LevelGeneratorVariable* LevelSettings::GeneratorVariableFor(int32_t level) const {
  return IsTutorialLevel(level) ? tutorialGenerator.Get() : levelGenerator.Get();
}

engine::LevelGenerator* LevelSettings::LevelGeneratorFor(int32_t level) const {
  const LevelGeneratorVariable* v = GeneratorVariableFor(level);
  return v ? v->Value().Get() : nullptr;
}

void LevelSettings::Read(engine::FieldReader& r) {
  r.Optional("shortLevelSequence", shortLevelSequenceName);
  r.Required("levelGenerator", levelGenerator);
  // The result is kept because the two tutorial fields only make sense together: a generator needs
  // a last level of at least 1, and a nonzero last level needs a generator.
  const bool tutorial = r.Optional("tutorialGenerator", tutorialGenerator);
  r.Optional("tutorialUntilLevel", tutorialUntilLevel);
  if (tutorial && tutorialUntilLevel < 1) r.Fail("tutorialUntilLevel", "the last tutorial level, 1 or more");
  if (!tutorial && tutorialUntilLevel != 0) r.Fail("tutorialGenerator", "the generator of the tutorial levels");
  r.Optional("themes", themes);
  r.Optional("rampExtrusionMode", rampExtrusionMode);
  r.Optional("hud", hud);
  r.Optional("levelComplete", levelComplete);
  r.Optional("multiplyCurrencyOffer", multiplyCurrencyOffer);
  r.Optional("mainMenu", mainMenu);
  r.Optional("endOfLevelRewardAmount", endOfLevelRewardAmount);
  r.Required("levelType", levelType);
  r.Optional("spawnKey", spawnKey);
  r.Optional("supportsEolm", supportsEolm);
  r.Optional("relatedShopCategory", relatedShopCategory);
  if (endOfLevelRewardAmount < 0.0f) r.Fail("endOfLevelRewardAmount", "a reward of 0 or more");
}

void engine::FieldCodec<LevelType>::Read(const FieldReader& r, const std::string& field, const nlohmann::json& j,
                                         ::LevelType& out) {
  if (j.is_string()) {
    if (auto t = ParseLevelType(j.get<std::string>())) {
      out = *t;
      // The range check must come before the cast and match the enum's values 0 to 3; a new level
      // type needs it widened.
      return;
    }
  } else if (j.is_number_integer() && j.get<int64_t>() >= 0 && j.get<int64_t>() <= 3) {
    out = static_cast<::LevelType>(j.get<int64_t>());
    return;
  }
  r.Fail(field, "a level type: GemRush, Obstacles, Race or Endless, found " + FieldReader::Describe(j));
}

void engine::FieldCodec<RampExtrusionMode>::Read(const FieldReader& r, const std::string& field,
                                                 const nlohmann::json& j, ::RampExtrusionMode& out) {
  // Json compares numbers by value, so 1.0 is accepted like 1 here, while the level type codec
  // insists on an integer.
  if (j == "UseBaseSpeed" || j == 0) {
    out = ::RampExtrusionMode::UseBaseSpeed;
  } else if (j == "UseLevelBasedSpeedIncrements" || j == 1) {
    out = ::RampExtrusionMode::UseLevelBasedSpeedIncrements;
  } else {
    r.Fail(field, "UseBaseSpeed or UseLevelBasedSpeedIncrements, found " + FieldReader::Describe(j));
  }
}
