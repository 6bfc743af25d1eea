#include "game/flow/screens/KeyboardShortcuts.h"

#include "engine/input/Keyboard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/screens/ClosablePanel.h"
#include "game/flow/screens/DailyRewardScreen.h"
#include "game/flow/screens/JigsawScreen.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/flow/screens/ShopScreen.h"
#include "game/flow/screens/TournamentScreen.h"
#include "game/services/PrivacyConsent.h"

namespace Orvn {

namespace {
const char* const kPrivacyAccept = "PrivacyConsent/Box/Accept";
}  // namespace

bool KeyboardShortcuts::PressFirstShown(std::initializer_list<const char*> names) {
  engine::UIRoot* ui = engine::UIRoot::Main();
  if (!ui) return false;
  for (const char* name : names) {
    engine::GameObject* o = ui->FindObject(name);
    auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    if (button && button->CanClick()) return ui->Press(name);
  }
  return false;
}

bool KeyboardShortcuts::Confirm() {
  // Top first: pop-ups over panels, the panel over the menu under it.
  if (PressFirstShown({kPrivacyAccept, ScreenNames::kResumeButton, ScreenNames::kCloseSettings,
                       ScreenNames::kReviveWatchButton, ScreenNames::kRetryButton, ScreenNames::kContinueButton,
                       JigsawScreen::kUnlockedOkButton, JigsawScreen::kContinueButton, DailyRewardScreen::kClaimButton,
                       TournamentScreen::kPlayButton}))
    return true;
  // The prize rooms and their pop-ups, over the menu: their own buttons, never the menu's Play.
  if (PressFirstShown({"OpenGiftPopUpButton", "CloseButton", "WatchAdForKeysPopUpButton", "ChestRoomContinueButton",
                       "WatchAdForKeysButton", "FreeSpinButton", "SpinForAdButton", "SpinAgainButton", "WheelContinueButton",
                       "OpenGiftButton", "GiftContinueButton"}))
    return true;
  engine::UIRoot* ui = engine::UIRoot::Main();
  for (const char* room : {"ChestRoom", "WheelOfFortune", "OpenGiftOffer"})
    if (engine::UIElement* e = ui ? ui->FindElement(room) : nullptr; e && e->IsVisible()) return false;
  return PressFirstShown({ScreenNames::kPlayButton});
}

bool KeyboardShortcuts::Back() {
  // The privacy notice has no way back: only Accept goes on.
  if (PrivacyConsent::Instance().IsShowing()) return false;
  if (ShowPauseMenu* p = pause.Get()) {
    if (p->IsOpen()) {
      p->Resume();
      return true;
    }
    if (p->TryPause()) return true;
  }
  // The top panel that can be closed closes (one that cannot yet, as an unclaimed reward,
  // keeps the key from the panels under it).
  if (ClosablePanel* top = ClosablePanel::Top()) {
    top->Close();
    return true;
  }
  if (PressFirstShown({ScreenNames::kReviveDeclineButton, ScreenNames::kHomeButton})) return true;
  engine::UIRoot* ui = engine::UIRoot::Main();
  return ui && ui->Back();
}

void KeyboardShortcuts::Update() {
  engine::Keyboard& keys = engine::Keyboard::Current();
  if (keys.WasPressed(engine::Key::Back)) Back();
  if (keys.WasPressed(engine::Key::Confirm)) Confirm();
}

}  // namespace Orvn
