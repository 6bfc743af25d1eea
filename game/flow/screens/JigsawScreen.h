#pragma once
// The seasonal event's jigsaw panel: the picture under its pieces, the count of pieces
// left, what the finished picture unlocked, and a continue button (it also closes by
// itself a moment after the reveal). Panel "Jigsaw" of category "Screens".
#include "engine/assets/AssetRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRoot.h"
#include "game/meta/DelayCall.h"
#include "game/meta/event/JigsawPresentRepresentation.h"
#include "game/meta/event/JigsawReveal.h"
#include "game/meta/event/VDEvent.h"

namespace Orvn {

struct JigsawScreen {
  static constexpr const char* kPanel = "Jigsaw";
  static constexpr const char* kContinueButton = "JigsawContinueButton";
  static constexpr const char* kCloseTimer = "JigsawCloseTimer";
  static constexpr const char* kUnlockedOkButton = "UnlockedOkButton";
  static constexpr const char* kEventAsset = "ValentinesEvent";

  engine::UIElement* panel = nullptr;
  JigsawReveal* reveal = nullptr;
  JigsawPresentRepresentation* present = nullptr;
  engine::Label* unlockedLabel = nullptr;
  // Runs a moment after the reveal (longer after the finished picture); the scene binds
  // what it does (the main flow goes back to the menu).
  DelayCall* closeTimer = nullptr;

  // Builds the panel, hidden, with one piece per gift of `event`; none without one.
  static JigsawScreen Build(engine::UIRoot& root, VDEvent* event, const engine::AssetRegistry& registry);
  // The event's line on the main menu (hearts and days left, while it runs).
  static void BuildMenuBadge(engine::UIRoot& root, const engine::AssetRegistry& registry);
  static engine::Prefab UnlockNotification();
};

}  // namespace Orvn
