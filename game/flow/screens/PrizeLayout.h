#pragma once
// Small builders the prize rooms' screens share (chest room, wheel, gift), on top of the
// pieces and palette every screen uses.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "game/economy/rewards/RewardCell.h"
#include "game/flow/screens/UiParts.h"

namespace Orvn::PrizeLayout {

using ui::colors::kAccent;
using ui::colors::kGem;
using ui::colors::kGo;
using ui::colors::kText;
inline const engine::Color& kPanelColor = ui::colors::kPanel;
// Darker than the other screens' shade: a prize room hides the menu behind it.
inline const engine::Color kShade{0.02f, 0.03f, 0.08f, 0.70f};
inline const engine::Color kTile{1.0f, 1.0f, 1.0f, 0.12f};
inline const engine::Color kRoom{0.07f, 0.09f, 0.19f, 0.98f};
inline const engine::Color kDim{0.30f, 0.38f, 0.62f, 1.0f};

using ui::Confetti;
using ui::Decor;
using ui::Fill;
using ui::Node;
using ui::Text;
using ui::Words;

// A rounded button with an icon and a caption (or only the icon).
engine::Button& CaptionButton(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                              engine::Vector2 pos, engine::Vector2 size, const std::string& icon, engine::Color color,
                              const std::string& caption = {});
// A panel of category "Screens" over the whole canvas, hidden, its shade taking the taps
// meant for what lies beneath.
// Opaque: a room of its own rather than a panel over the menu.
engine::UIElement& ShadedPanel(engine::UIRoot& root, const std::string& name, bool opaque = false);
// A balance pill (icon and amount); returns the amount's label.
engine::Label& Balance(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 pos,
                       const std::string& icon, engine::Color color);
// A reward cell of the given size: a currency's amount, a skin's picture or a closed box.
engine::GameObject& RewardTile(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 pos, float side, bool tile = true);
// A shop item's name as a player reads it ("Skates_Common_IceSkate_01": "IceSkate 01").
std::string ItemTitle(const std::string& key);
// A pop-up template with a title, a prize cell and a close button ("CloseButton").
engine::Prefab RewardPopUp(const std::string& name);

}  // namespace Orvn::PrizeLayout

namespace Orvn::PrizeLayout {
// A round button on the main menu's left edge that opens a prize room, with its mark (a
// dot, "Mark", hidden until the room has something waiting). Row 0 is the highest.
engine::Button* MenuButton(engine::UIRoot& root, const std::string& name, const std::string& icon,
                           const std::string& caption, int row, engine::GameObject** mark = nullptr);
}  // namespace Orvn::PrizeLayout
