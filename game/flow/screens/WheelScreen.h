#pragma once
// The wheel of fortune's screen ("WheelOfFortune") and the gift offer's ("OpenGiftOffer"),
// with the gift pop-up the wheel opens. Buttons: "FreeSpinButton", "SpinForAdButton",
// "SpinAgainButton", "WheelNoThanksButton", "WheelContinueButton"; "OpenGiftButton", the gift
// itself "GiftBox", "GiftContinueButton", "GiftNoThanksButton"; in the pop-up "OpenGiftPopUpButton"
// and "CloseButton".
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "game/meta/GiftOfferView.h"
#include "game/meta/WheelOfFortuneView.h"

namespace Orvn {

struct WheelScreen {
  WheelOfFortuneView* wheel = nullptr;
  engine::Label* gemLabel = nullptr;
  static WheelScreen Build(engine::UIRoot& root);
  static engine::Prefab SliceTemplate();
  static engine::Prefab GiftPopUp();
};

struct GiftOfferScreen {
  GiftOfferView* offer = nullptr;
  engine::Label* gemLabel = nullptr;
  static GiftOfferScreen Build(engine::UIRoot& root);
};

}  // namespace Orvn
