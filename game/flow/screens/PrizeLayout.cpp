/*
 * Builds the shared pieces of the prize screens in code, with the larger ones made from the
 * smaller: the reward pop-up holds a reward tile and a caption button, and a menu button is a
 * caption button with a label and a mark added. A tile is built once with all its looks; the
 * callbacks bound to its RewardCell later switch those looks and read the cell's current reward.
 * Builders return the part the caller has to fill or wire up.
 */
#include "game/flow/screens/PrizeLayout.h"

#include "engine/ui/UINotification.h"
#include "game/effects/BlurMask.h"
#include "game/flow/screens/ClosablePanel.h"

namespace Orvn::PrizeLayout {

using engine::GameObject;

// Icon and caption sizes follow the button's height. At 460 by 150 with a caption, the icon is
// 82.5 wide and placed 90 from the left edge, and the words get 460 - 165 = 295 of width. With an
// empty caption the icon takes the middle and no text node is made.
engine::Button& CaptionButton(GameObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 pos,
                              engine::Vector2 size, const std::string& icon, engine::Color color,
                              const std::string& caption) {
  GameObject& o = Node(parent, name, anchor, pos, size);
  Decor(o, "button", color).raycastTarget = true;
  const float side = size.y * 0.55f;
  if (caption.empty()) {
    Decor(Node(o, "Icon", {0.5f, 0.5f}, {0, 0}, {side, side}), icon, kText);
  } else {
    Decor(Node(o, "Icon", {0, 0.5f}, {size.y * 0.6f, 0}, {side, side}), icon, kText);
    Words(Node(o, "Caption", {0.5f, 0.5f}, {size.y * 0.35f, 0}, {size.x - size.y * 1.1f, size.y}), caption,
          size.y * 0.30f);
  }
  return o.AddComponent<engine::Button>();
}

// The panel comes back inactive, so it has to be shown before it is seen. Its full-size shade is a
// raycast target, which keeps touches from reaching what lies under it, whether the shade is
// opaque or see-through.
engine::UIElement& ShadedPanel(engine::UIRoot& root, const std::string& name, bool opaque) {
  GameObject& o = Fill(root.gameObject(), name);
  o.SetActive(false);
  auto& panel = o.AddComponent<engine::UIElement>();
  panel.category = "Screens";
  Decor(Fill(o, "Shade"), {}, opaque ? kRoom : kShade).raycastTarget = true;
  return panel;
}

engine::Label& Balance(GameObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 pos,
                       const std::string& icon, engine::Color color) {
  GameObject& o = Node(parent, name, anchor, pos, {300, 100});
  // Opaque: it sits where the menu's own counter shows through.
  Decor(o, "rounded", {0.05f, 0.06f, 0.12f, 1.0f});
  Decor(Node(o, "Icon", {0, 0.5f}, {55, 0}, {80, 80}), icon, color);
  engine::Label& amount = Text(Node(o, "Amount", {0.5f, 0.5f}, {35, 0}, {200, 100}), "0", 56);
  // Right alignment keeps the last digit in place as the number grows to the left.
  amount.alignment = engine::TextAlignment::Right;
  return amount;
}

std::string ItemTitle(const std::string& key) {
  // "Skates_UnCommon_SingleWheel_02" reads "SingleWheel 02"; a character by its name.
  std::vector<std::string> words;
  // Splits the key at its underscores. The last word has no underscore after it, so it is pushed
  // with the rest of the string before the loop ends; an empty key gives one empty word.
  size_t from = 0;
  for (size_t at = key.find('_'); ; at = key.find('_', from)) {
    words.push_back(key.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  // Skates are named after their kind and rarity first, characters after their kind.
  size_t skip = 0;
  // The size checks keep a short key from losing all its words: "Skates_UnCommon" has only two, so
  // it stays "Skates UnCommon".
  if (words.size() > 2 && words[0] == "Skates") skip = 2;
  if (words.size() > 1 && words[0] == "Character") skip = 1;
  std::string title;
  for (size_t i = skip; i < words.size(); ++i) {
    if (words[i] == "Look") continue;
    if (!title.empty()) title += ' ';
    title += words[i];
  }
  // "Character_Look" loses both words, so the whole key is returned rather than an empty title.
  return title.empty() ? key : title;
}

// The currency, cosmetic and box looks share nearly the same spot, so the tile relies on the
// cell's reveal and hide callbacks to leave just the fitting one on. All sizes scale with the
// side: 340 gives a currency icon of 204.
GameObject& RewardTile(GameObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 pos,
                       float side, bool tile) {
  GameObject& o = Node(parent, name, anchor, pos, {side, side});
  if (tile) Decor(o, "rounded", kTile);
  const float icon = side * 0.6f;
  GameObject& currency = Node(o, "Currency", {0.5f, 0.5f}, {0, side * 0.1f}, {icon, icon});
  engine::Image& currencyIcon = Decor(currency, "gem", kGem);
  GameObject& cosmetic = Node(o, "Cosmetic", {0.5f, 0.5f}, {0, side * 0.1f}, {icon * 1.1f, icon * 1.1f});
  engine::Image& itemIcon = Decor(cosmetic, "skate", kAccent);
  engine::Label& itemName =
      Text(Node(cosmetic, "Name", {0.5f, 0}, {0, -side * 0.12f}, {side * 1.1f, side * 0.16f}), "", side * 0.09f);
  GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, side * 0.05f}, {icon * 1.1f, icon * 1.1f});
  engine::Image& boxIcon = Decor(box, "gift", {0.95f, 0.45f, 0.65f, 1});
  engine::Label& amount = Text(Node(o, "Amount", {0.5f, 0}, {0, side * 0.16f}, {side, side * 0.3f}), "0", side * 0.2f);
  auto& cell = o.AddComponent<RewardCell>();
  cell.currencyImage = &currencyIcon;
  cell.boxImage = &boxIcon;
  cell.amountLabel = &amount;
  // Binds one look to a reveal and hide pair. The lambdas copy a Ref, because the local references
  // end with this function while the callbacks stay in the cell.
  auto toggles = [](engine::BoundCallbacks<>& reveal, engine::BoundCallbacks<>& hide, GameObject& look) {
    engine::Ref<GameObject> target(&look);
    reveal.Add(look, [target] { target->SetActive(true); });
    hide.Add(look, [target] { target->SetActive(false); });
  };
  toggles(cell.revealCurrencyRewardHandler, cell.hideCurrencyRewardHandler, currency);
  toggles(cell.revealCosmeticRewardHandler, cell.hideCosmeticRewardHandler, cosmetic);
  toggles(cell.revealBoxRewardHandler, cell.hideBoxRewardHandler, box);
  // The amount is a child of the tile, not of the currency look, so switching that look does not
  // touch it and it needs its own pair of callbacks.
  engine::Ref<GameObject> amountObject(&amount.gameObject());
  cell.revealCurrencyRewardHandler.Add(o, [amountObject] { amountObject->SetActive(true); });
  cell.hideCurrencyRewardHandler.Add(o, [amountObject] { amountObject->SetActive(false); });
  engine::Ref<RewardCell> self(&cell);
  // The interface draws icons, not item pictures: a skin shows as its kind and its name.
  engine::Ref<engine::Image> itemPicture(&itemIcon);
  engine::Ref<engine::Label> itemLabel(&itemName);
  // The key is read at reveal time, so the same tile can show another item later.
  cell.revealCosmeticRewardHandler.Add(o, [self, itemPicture, itemLabel] {
    const std::string& key = self->Data().RewardedShopItem();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "Skates_UnCommon_SingleWheel_02" gets the skate, and a key without that prefix the
    // star.
    itemPicture->sprite = key.rfind("Skates_", 0) == 0 ? "skate" : "star";
    itemLabel->text = ItemTitle(key);
  });
  engine::Ref<engine::Image> tinted(&currencyIcon);
  cell.revealCurrencyRewardHandler.Add(o, [self, tinted] {
    // The tint follows the icon's name; a name not listed here falls back to the plain text
    // colour.
    const std::string& sprite = self->CurrencyIcon();
    tinted->color = sprite == "gem" ? kGem : sprite == "key" ? kAccent : sprite == "emerald" ? kGo : kText;
  });
  return o;
}

engine::Prefab RewardPopUp(const std::string& name) {
  return {name, [](GameObject& o) {
            o.AddComponent<engine::UIRect>().Stretch();
            GameObject& shade = Fill(o, "Shade");
            Decor(shade, {}, kShade).raycastTarget = true;
            BlurBehind(shade);
            GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 0}, {820, 860});
            Decor(box, "panel", kPanelColor);
            // The pop-up writes its title into its own child "Title".
            Text(Node(o, "Title", {0.5f, 0.5f}, {0, 320}, {760, 120}), "", 72, kAccent);
            RewardTile(box, "Prize", {0.5f, 0.5f}, {0, 20}, 340);
            auto& n = o.AddComponent<engine::UINotification>();
            engine::Button& close = CaptionButton(box, "CloseButton", {0.5f, 0}, {0, 130}, {460, 150}, "check", kGo, "NICE");
            // The click handler holds a Ref and checks it, so it does nothing once the
            // notification is gone.
            engine::Ref<engine::UINotification> self(&n);
            close.onClick.Add([self] {
              if (engine::UINotification* p = self.Get()) p->Close();
            });
            MakeClosable(o, {&close}, &shade);
          }};
}

}  // namespace Orvn::PrizeLayout

namespace Orvn::PrizeLayout {

// Needs the "MainMenu" element to exist already; without it the result is null and the caller's
// mark pointer is left as it was. Otherwise the mark, if asked for, receives the dot, which starts
// hidden until the caller switches it on. Row 2 lands at -580 - 380 = -960, row 4 at -1340.
engine::Button* MenuButton(engine::UIRoot& root, const std::string& name, const std::string& icon,
                           const std::string& caption, int row, engine::GameObject** mark) {
  engine::UIElement* menu = root.FindElement("MainMenu");
  if (!menu) return nullptr;
  // One column of round buttons down the menu's left; row 2 (the middle of the screen) is
  // the shop's, row 4 the tournament's.
  const float y = -580.0f - 190.0f * static_cast<float>(row);
  // No caption is passed, so the icon stays centred in the round button; the words go into a
  // separate label at the bottom edge.
  engine::Button& button = CaptionButton(menu->gameObject(), name, {0, 1}, {130, y}, {170, 170}, icon, {0, 0, 0, 0.35f});
  Words(Node(button.gameObject(), "Label", {0.5f, 0}, {0, -10}, {220, 50}), caption, 32);
  GameObject& dot = Node(button.gameObject(), "Mark", {1, 1}, {-18, -18}, {44, 44});
  Decor(dot, "circle", {0.95f, 0.25f, 0.25f, 1});
  dot.SetActive(false);
  if (mark) *mark = &dot;
  return &button;
}

}  // namespace Orvn::PrizeLayout
