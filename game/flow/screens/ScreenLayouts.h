#pragma once
// The game's screens as UI trees in the 1080x1920 reference: the main menu, the
// settings pop-up, the level HUD, the pause notification, the revive offer, the
// level-failed screen and the level-complete panel, with their views attached. Panels are found by these names in the
// category "Screens"; buttons by the names below (bots and tests press them).
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/screens/MainMenuView.h"
#include "game/flow/screens/SegmentedProgressView.h"
#include "game/flow/screens/ShowPauseMenu.h"
#include "game/flow/screens/ReviveOfferView.h"
#include "game/hero/eol/EndOfLevelSegmentedLevelView.h"
#include "game/hero/eol/EolmMultiplier.h"
#include "game/hero/eol/LevelCompletedView.h"
#include "game/shop/unlocks/UnlockLayouts.h"
#include "game/services/store/StoreScreens.h"

namespace Orvn {

struct ScreenNames {
  static constexpr const char* kCategory = "Screens";
  static constexpr const char* kMainMenu = "MainMenu";
  static constexpr const char* kSettings = "Settings";
  static constexpr const char* kLevelHud = "LevelHud";
  static constexpr const char* kLevelComplete = "LevelComplete";
  static constexpr const char* kReviveOffer = "ReviveOffer";
  static constexpr const char* kReviveReady = "ReviveReady";
  static constexpr const char* kLevelFailed = "LevelFailed";
  // Buttons and toggles.
  static constexpr const char* kPlayButton = "PlayButton";
  static constexpr const char* kSettingsButton = "SettingsButton";
  static constexpr const char* kSoundToggle = "SoundToggle";
  static constexpr const char* kHapticsToggle = "HapticsToggle";
  static constexpr const char* kGoldIconToggle = "GoldIconToggle";
  static constexpr const char* kGoldIcon = "Gold";  // the alternative home-screen icon's name
  static constexpr const char* kLanguageButton = "LanguageButton";
  static constexpr const char* kCloseSettings = "CloseSettingsButton";
  static constexpr const char* kPauseButton = "PauseButton";
  static constexpr const char* kResumeButton = "ResumeButton";
  static constexpr const char* kRestartButton = "RestartButton";
  static constexpr const char* kHomeButton = "HomeButton";
  static constexpr const char* kReviveWatchButton = "ReviveWatchButton";
  static constexpr const char* kReviveDeclineButton = "ReviveDeclineButton";
  static constexpr const char* kRetryButton = "RetryButton";
  static constexpr const char* kContinueButton = "ContinueButton";
  static constexpr const char* kMultiplyOfferButton = "MultiplyOfferButton";
  static constexpr const char* kNoAdsButton = "NoAdsButton";
};

// What the scene assembly wires to the game's state.
class DragHint;

struct Screens {
  MainMenuView* mainMenu = nullptr;
  engine::Label* menuLevelLabel = nullptr;
  engine::Label* menuGemLabel = nullptr;
  engine::Label* menuKeyLabel = nullptr;
  engine::Label* hudKeyLabel = nullptr;
  engine::UIElement* settings = nullptr;
  engine::Toggle* soundToggle = nullptr;
  engine::Toggle* hapticsToggle = nullptr;
  engine::Toggle* goldIconToggle = nullptr;
  engine::UIElement* hud = nullptr;
  engine::ProgressBar* levelProgress = nullptr;
  engine::Label* currentLevelMark = nullptr;
  engine::Label* nextLevelMark = nullptr;
  SegmentedProgressView* progressCells = nullptr;
  engine::Label* hudGemLabel = nullptr;
  ShowPauseMenu* pause = nullptr;
  DragHint* dragHint = nullptr;
  LevelCompletedView* levelComplete = nullptr;
  EolmMultiplier* multiplier = nullptr;
  engine::Label* completeTitle = nullptr;
  engine::Label* completeGemLabel = nullptr;
  engine::Label* completeBalanceLabel = nullptr;  // the gem account, where claimed gems fly
  EndOfLevelSegmentedLevelView* completeLevelMarks = nullptr;
  engine::UIElement* reviveOffer = nullptr;
  ReviveOfferView* reviveOfferView = nullptr;
  engine::UIElement* levelFailed = nullptr;
  engine::Label* failedLevelLabel = nullptr;
  UnlockParts unlocks;
  StoreParts store;
};

class ScreenLayouts {
 public:
  // Builds every screen under the root's object, all hidden.
  static Screens Build(engine::UIRoot& root);
  static engine::Prefab PauseNotification();
  static engine::Prefab ProgressCell();
  // One mark of the level-complete screen's row of the world's levels.
  static engine::Prefab LevelMark();
};

}  // namespace Orvn
