#pragma once
// The settings of one level slot: which generator builds it, its kind, its themes,
// its screens and rewards. Read strictly from content (LevelSettings assets).
#include <cstdint>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldReader.h"
#include "engine/levelgen/CustomSequence.h"
#include "engine/levelgen/LevelGenerator.h"
#include "game/core/BaseReference.h"
#include "game/core/Collection.h"
#include "game/core/Variable.h"
#include "game/level/LevelType.h"
#include "game/level/RampExtrusionMode.h"
#include "game/shop/RarityAsset.h"

#include "game/flow/LevelPorts.h"

using Orvn::ScreenReference;

// Holds the generator scene object of a level kind (set by LevelGeneratorVariableAdder).
using LevelGeneratorVariable = Orvn::Variable<engine::Ref<engine::LevelGenerator>>;

class LevelSettings : public engine::DataAsset, public Orvn::ILevelSettings {
 public:
  // Named in content; the level content resolves the name to the sequence object.
  std::string shortLevelSequenceName;
  engine::CustomSequence* shortLevelSequence = nullptr;
  engine::Ref<LevelGeneratorVariable> levelGenerator;
  // The first levels a new player meets are built by their own generator (the tutorial's):
  // levels 1 to tutorialUntilLevel of this slot; later passes over the slot use levelGenerator.
  engine::Ref<LevelGeneratorVariable> tutorialGenerator;
  int32_t tutorialUntilLevel = 0;
  // The slot's colour themes (a theme collection asset); none leaves the theme alone.
  engine::Ref<engine::DataAsset> themes;
  ::RampExtrusionMode rampExtrusionMode = ::RampExtrusionMode::UseBaseSpeed;
  ScreenReference hud;
  ScreenReference levelComplete;
  engine::Ref<engine::DataAsset> multiplyCurrencyOffer;
  ScreenReference mainMenu;
  float endOfLevelRewardAmount = 0.0f;
  ::LevelType levelType = ::LevelType::Obstacles;
  Orvn::BaseReference<bool> spawnKey{false};
  bool supportsEolm = false;
  engine::Ref<Orvn::RarityAsset> relatedShopCategory;

  engine::CustomSequence* ShortLevelSequence() const { return shortLevelSequence; }
  engine::LevelGenerator* LevelGenerator() const;
  // Whether level `level` (counted from 1) of this slot is a tutorial level.
  bool IsTutorialLevel(int32_t level) const { return tutorialGenerator && level >= 1 && level <= tutorialUntilLevel; }
  // The generator variable and generator that build level `level` of this slot.
  const LevelGeneratorVariable* GeneratorVariableFor(int32_t level) const;
  engine::LevelGenerator* LevelGeneratorFor(int32_t level) const;
  engine::DataAsset* Themes() const { return themes.Get(); }
  ::RampExtrusionMode RampExtrusionMode() const { return rampExtrusionMode; }
  const ScreenReference& Hud() const override { return hud; }
  const ScreenReference& LevelCompleteUi() const override { return levelComplete; }
  engine::DataAsset* MultiplyCurrencyOffer() const { return multiplyCurrencyOffer.Get(); }
  const ScreenReference& MainMenu() const override { return mainMenu; }
  float EndOfLevelRewardAmount() const { return endOfLevelRewardAmount; }
  ::LevelType LevelType() const { return levelType; }
  int LevelTypeIndex() const override { return static_cast<int>(levelType); }
  bool SpawnKey() const { return spawnKey.Value(); }
  bool SupportsEolm() const { return supportsEolm; }
  Orvn::RarityAsset* RelatedShopCategory() const { return relatedShopCategory.Get(); }

  void Read(engine::FieldReader& r) override;
};

using LevelSettingsCollection = Orvn::Collection<engine::Ref<LevelSettings>>;
using LevelSettingsVariable = Orvn::Variable<engine::Ref<LevelSettings>>;
using LevelSettingsReference = Orvn::BaseReference<engine::Ref<LevelSettings>>;

// Level types and ramp modes are written by name in content (their numbers are accepted too).
template <>
struct engine::FieldCodec<LevelType> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, ::LevelType& out);
};
template <>
struct engine::FieldCodec<RampExtrusionMode> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, ::RampExtrusionMode& out);
};
