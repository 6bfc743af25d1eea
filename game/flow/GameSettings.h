/*
 * Groups the settings of several subsystems into one asset. Reading walks down a tree: the asset's
 * Read hands each named block to its record, and the record reads its own fields. Some records are
 * defined here and others by the subsystem that uses them, which is why their headers are
 * included. The accessors return references into the asset, so they are valid only as long as it
 * is.
 */
#pragma once
// The game's settings asset: one record per subsystem, read from the settings
// folder ("Settings/" in content). Reached through Instance().
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/FieldReader.h"
#include "game/core/SingletonDataAsset.h"
#include "game/debug/DebugCommandsSettings.h"
#include "game/hero/core/CharacterCore.h"
#include "game/hero/motor/CharacterMotor.h"
#include "game/meta/ChestData.h"
#include "game/meta/DelayShowController.h"
#include "game/services/ads/AdManager.h"

namespace Orvn {

class GameSettings final : public SingletonDataAsset<GameSettings> {
 public:
  using CoreSettings = Orvn::CharacterCore::Settings;
  using MotorSettings = Orvn::CharacterMotor::Settings;
  struct HeroSettings {
    CoreSettings characterCore;
    MotorSettings characterMotor;
    const CoreSettings& CharacterCore() const { return characterCore; }
    const MotorSettings& CharacterMotor() const { return characterMotor; }
    void Read(engine::FieldReader& r) {
      r.Optional("characterCore", characterCore);
      r.Optional("characterMotor", characterMotor);
    }
  };
  struct UISettings {
    DelayShowController::Settings delayShowSettings;
    const DelayShowController::Settings& DelayShowSettings() const { return delayShowSettings; }
    void Read(engine::FieldReader& r) { r.Optional("delayShowSettings", delayShowSettings); }
  };
  struct RewardedAdSettings {
    // Keys granted for one rewarded ad when the settings give no other number.
    int keysRewardedPerAd = 3;
    int KeysRewardedPerAd() const { return keysRewardedPerAd; }
    void KeysRewardedPerAd(int v) { keysRewardedPerAd = v; }
    void Read(engine::FieldReader& r) { r.Optional("keysRewardedPerAd", keysRewardedPerAd); }
  };

  struct ChestRoomSettings {
    // The room's chests, in the order that breaks ties for the best prize.
    std::vector<ChestData> chests;
    void Read(engine::FieldReader& r) { r.Optional("chests", chests); }
  };

  // The settings of one registry (tools that load content without making it the current one).
  static GameSettings* In(const engine::AssetRegistry& registry) {
    // Looks only in the settings folder and takes the first asset found. The result is null when
    // there is none, so callers must check it; Instance() is not involved.
    std::vector<GameSettings*> found = registry.FindAll<GameSettings>(kFolder);
    return found.empty() ? nullptr : found.front();
  }

  AdManager::Settings adManagerSettings;  // stores nothing: its one value is fixed
  HeroSettings heroSettings;
  UISettings uiSettings;
  RewardedAdSettings rewardedAdSettings;
  ChestRoomSettings chestRoomSettings;
  DebugCommandsSettings debugCommandsSettings;

  const AdManager::Settings& AdManagerSettings() const { return adManagerSettings; }
  const HeroSettings& Hero() const { return heroSettings; }
  const UISettings& UiSettings() const { return uiSettings; }
  // Not const, unlike the other accessors: the keys per ad can be changed through it at run time,
  // and the change is seen by everyone reading this asset.
  RewardedAdSettings& RewardedAdsSettings() { return rewardedAdSettings; }
  const DebugCommandsSettings& DebugCommands() const { return debugCommandsSettings; }

  // Every block is optional, so an asset may leave out whole subsystems. A new block needs a
  // member above and a line here, or its content is not read.
  void Read(engine::FieldReader& r) override {
    r.Optional("heroSettings", heroSettings);
    r.Optional("uiSettings", uiSettings);
    r.Optional("rewardedAdSettings", rewardedAdSettings);
    r.Optional("chestRoomSettings", chestRoomSettings);
    r.Optional("debugCommandsSettings", debugCommandsSettings);
  }
};

// Ties the kind name to the class in the given registry; inline lets several sources include this
// header.
inline void RegisterSettingsKinds(engine::AssetRegistry& registry) { registry.RegisterKind<GameSettings>("GameSettings"); }

}  // namespace Orvn
