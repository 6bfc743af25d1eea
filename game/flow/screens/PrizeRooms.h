#pragma once
// The prize rooms of the main menu (chest room, wheel of fortune, gift offer): their
// screens, wired to the game's accounts, pickers and settings, and the menu buttons that
// open them, each with its mark.
#include "engine/assets/AssetRegistry.h"
#include "engine/ui/UIRoot.h"

namespace Orvn {

struct PrizeRooms {
  static void Build(engine::UIRoot& root, engine::AssetRegistry& registry);
};

}  // namespace Orvn
