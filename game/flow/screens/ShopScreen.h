#pragma once
// The shop screen as a UI tree (1080x1920 reference) and its controller, wired to the
// shop's assets: the tabs, the pages of item cells, the unlock panels per unlock mode,
// the currency bar, and the main menu's shop button with its attention mark. The upper
// half is left clear: the hero stands there on the shop stage, wearing the selection.
#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UIRoot.h"
#include "game/shop/ShopController.h"

namespace Orvn {

struct ShopScreenNames {
  static constexpr const char* kShop = "Shop";
  static constexpr const char* kShopButton = "ShopButton";        // on the main menu
  static constexpr const char* kShopMark = "ShopNotification";    // the button's attention mark
  static constexpr const char* kClose = "ShopCloseButton";
  static constexpr const char* kCharactersTab = "CharactersTab";
  static constexpr const char* kSkatesTab = "SkatesTab";
  static constexpr const char* kPreviousPage = "ShopPreviousPage";
  static constexpr const char* kNextPage = "ShopNextPage";
  static constexpr const char* kUnlockRandom = "UnlockRandomButton";
  static constexpr const char* kMessage = "ShopMessage";
  static constexpr const char* kTitle = "ShopTitle";
};

class ShopScreen {
 public:
  // Builds the hidden shop panel under the root and the shop button on the main menu
  // panel (when there is one); the controller sits on the root's object, awake while the
  // panel is hidden, so the menu's mark follows the balances.
  static ShopController& Build(engine::UIRoot& root, engine::AssetRegistry& registry);
  // Plain cells (random unlocks, gifts, VIP, events), cells with the ads watched, cells with a price.
  enum class CellKind { Plain, Ads, Priced };
  static engine::Prefab Cell(CellKind kind);
  static engine::Prefab Page();
  static engine::Prefab PageDot();
  // The material every cell's rarity glow is tinted through, and its colour property.
  static constexpr const char* kRarityGlowMaterial = "ShopRarityGlow";
  static constexpr const char* kRarityGlowColor = "_TintColor";
};

}  // namespace Orvn
