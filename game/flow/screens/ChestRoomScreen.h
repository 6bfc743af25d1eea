#pragma once
// The chest room's screen ("ChestRoom"): five chests in a row, the best prize above them,
// the key and gem balances, and the panel below (keys left, more keys for an ad, continue).
// Buttons: "Chest0".."ChestN" on the chests, "WatchAdForKeysButton", "ChestRoomContinueButton",
// "CloseChestRoomButton"; the more-keys pop-up "BuyKeysPopUp" has "WatchAdForKeysPopUpButton".
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "game/core/LocalizedText.h"
#include "game/meta/ChestRoomController.h"

namespace Orvn {

struct ChestRoomScreen {
  ChestRoomController* controller = nullptr;
  ChestRoomView* view = nullptr;
  engine::Label* keysLabel = nullptr;
  engine::Label* gemLabel = nullptr;
  engine::Label* trackerLabel = nullptr;
  LocalizedText* keysPerAdWords = nullptr;  // "GET {0} KEYS": {0} is how many an ad gives

  static ChestRoomScreen Build(engine::UIRoot& root);
  static engine::Prefab ChestCellTemplate();
  static engine::Prefab BuyKeysPopUp();
};

}  // namespace Orvn
