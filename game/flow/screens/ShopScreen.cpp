/*
 * Builds the shop in code: a controller object that holds the categories, accounts and cell
 * templates, and a full-screen panel whose view is handed its parts as they are made. Build does
 * the wiring; later, clicks and the panel's show and hide events reach the controller, the view
 * and the page scroller through Refs that are checked before use. Pages, dots and cells are
 * templates, and each cell fills its own callback lists to switch between its locked, new and worn
 * looks.
 */
#include "game/flow/screens/ShopScreen.h"

#include "game/flow/screens/ClosablePanel.h"
#include "game/flow/screens/UiParts.h"
#include "engine/audio/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRect.h"
#include "game/economy/CurrencyAccountView.h"
#include "game/effects/MaterialColorPropertySetter.h"
#include "game/core/SharedVariables.h"
#include "game/flow/screens/RowLayout.h"
#include "game/flow/screens/ScreenLayouts.h"

namespace Orvn {
namespace {

using ui::Node;
using namespace ui::colors;
using ui::Text;

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kEmerald{0.30f, 0.92f, 0.55f, 1.0f};
// The alpha of 0.55 lets the item's icon show through the lock.
const Color kLocked{0.05f, 0.06f, 0.12f, 0.55f};
const Color kMark{1.0f, 0.30f, 0.35f, 1.0f};

engine::Image& Picture(GameObject& o, const std::string& sprite, Color color) {
  auto& i = o.AddComponent<engine::Image>();
  i.sprite = sprite;
  i.color = color;
  return i;
}
// With an empty caption no text is added and textSize goes unused, which leaves room for callers
// to place an icon or their own label inside the button.
engine::Button& Pressable(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                          const std::string& sprite, Color color, const std::string& caption, float textSize) {
  GameObject& o = Node(parent, name, anchor, pos, size);
  Picture(o, sprite, color);
  if (!caption.empty()) ui::Words(o, caption, textSize);
  return o.AddComponent<engine::Button>();
}
// A pill with a currency's icon and its balance, kept up to date.
GameObject& Counter(GameObject& parent, const std::string& name, Vector2 pos, const std::string& icon, Color color,
                    CurrencyAccount* account) {
  GameObject& o = Node(parent, name, {1, 1}, pos, {300, 100});
  Picture(o, "rounded", {0, 0, 0, 0.35f});
  Picture(Node(o, "Icon", {0, 0.5f}, {55, 0}, {80, 80}), icon, color);
  auto& amount = Text(Node(o, "Amount", {0.5f, 0.5f}, {35, 0}, {200, 100}), "0", 56);
  amount.alignment = engine::TextAlignment::Right;
  // Without an account no view is attached, and the pill stays at its starting "0".
  if (account) {
    auto& view = o.AddComponent<CurrencyAccountView>();
    view.balanceLabel = &amount;
    view.CurrencyAccount(account);
  }
  return o;
}

// Under each unlock mode, in UnlockMode order from Shop (0): what the page asks of the player.
void BuildContexts(GameObject& box, ShopController& shop) {
  // The six contexts are stacked on the same spot at the same size and each starts inactive, so
  // two active at once would overlap.
  GameObject& contexts = Node(box, "UnlockContexts", {0.5f, 0}, {0, 200}, {900, 170});
  // Entry 0 is null because that mode gets a button instead of a text, and the loop does not read
  // it. Both arrays are indexed by mode, so they and the loop's count of six have to change
  // together.
  const char* captions[] = {nullptr, "WON FROM GIFTS AND CHESTS", "TAP AN ITEM TO WATCH ADS FOR IT",
                            "TAP AN ITEM TO BUY IT WITH EMERALDS", "FOR VIP MEMBERS", "FROM SEASONAL EVENTS"};
  const char* names[] = {"ShopContext", "GiftContext", "WatchAdsContext", "BuyContext", "VIPContext", "EventsContext"};
  for (int mode = 0; mode < 6; ++mode) {
    GameObject& c = Node(contexts, names[mode], {0.5f, 0.5f}, {0, 0}, {900, 170});
    if (mode == 0) {
      engine::Button& button = Pressable(c, ShopScreenNames::kUnlockRandom, {0.5f, 0.5f}, {0, 0}, {620, 160},
                                         "button", kGo, "", 0);
      GameObject& b = button.gameObject();
      // Measured from the middle of the 620-wide button, the caption spans -280 to 100, the gem
      // 130 to 190 and the price 190 to 310, so the three do not overlap.
      ui::Words(Node(b, "Caption", {0.5f, 0.5f}, {-90, 0}, {380, 150}), "UNLOCK_RANDOM", 48);
      Picture(Node(b, "Gem", {1, 0.5f}, {-150, 0}, {60, 60}), "gem", kGem).raycastTarget = false;
      auto& unlock = b.AddComponent<UnlockRandomButton>();
      unlock.button = &button;
      unlock.priceTag = &Text(Node(b, "UnlockRandomPrice", {1, 0.5f}, {-60, 0}, {120, 150}), "0", 48);
      // This is the image Pressable put on the button. The two callbacks outlive this function, so
      // they hold it as a Ref and recolour it when the button becomes usable or unusable.
      engine::Ref<engine::Image> face(b.GetComponent<engine::Image>());
      unlock.setInteractable.Add(*face, [face] { face->color = kGo; });
      unlock.setNonInteractable.Add(*face, [face] { face->color = {0.40f, 0.42f, 0.50f, 1}; });
      shop.unlockRandomButton = &unlock;
    } else {
      Text(c, captions[mode], 44, {1, 1, 1, 0.8f});
    }
    c.SetActive(false);
  }
}

}  // namespace

// A Prefab here pairs a name with a function that fills in an object it is given, so nothing is
// created until the template is instantiated.
engine::Prefab ShopScreen::PageDot() {
  return {"PageDot", [](GameObject& o) {
            o.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0, 0}, {28, 28});
            Picture(o, "circle", kText);
          }};
}

// A page is only a stretched rect and its view; the cells are separate templates, kept in the
// controller's cellPrefabs.
engine::Prefab ShopScreen::Page() {
  return {"ShopPage", [](GameObject& o) {
            o.AddComponent<engine::UIRect>().Stretch();
            o.AddComponent<ShopItemView>();
          }};
}

// A cell: the item's icon on a tile, a lock over what is not owned, the ads progress or
// price, a "NEW" badge and a ring around the item worn.
engine::Prefab ShopScreen::Cell(CellKind kind) {
  const char* name = kind == CellKind::Priced ? "ShopItemCellPriced" : kind == CellKind::Ads ? "ShopItemCellAds" : "ShopItemCell";
  return {name, [kind](GameObject& o) {
            const bool priced = kind == CellKind::Priced;
            o.AddComponent<engine::UIRect>().Place({0.5f, 1}, {0, 0}, {190, 190});
            auto& tile = Picture(o, "rounded", kSoft);
            auto& button = o.AddComponent<engine::Button>();
            auto& cell = o.AddComponent<ShopItemCell>();
            cell.button = &o.transform();
            // The click goes through a Ref, so one that arrives after the cell is gone does
            // nothing.
            engine::Ref<ShopItemCell> self(&cell);
            button.onClick.Add([self] {
              if (ShopItemCell* c = self.Get()) c->OnClick();
            });
            GameObject& ring = Node(o, "InUse", {0.5f, 0.5f}, {0, 0}, {206, 206});
            Picture(ring, "rounded", {1.0f, 0.76f, 0.18f, 0.9f}).raycastTarget = false;
            ring.SetActive(false);
            // Index 0 keeps the ring ahead of the glow, icon and lock in the sibling order. At 206
            // against the tile's 190 it reaches 8 units past each edge.
            ring.transform().SetSiblingIndex(0);
            // The page's rarity glows behind the item, in the colour of the page shown.
            auto& glow = Picture(Node(o, "RarityGlow", {0.5f, 0.5f}, {0, 0}, {250, 250}), "glow", {1, 1, 1, 1});
            // The glow is 250 wide on a 190 cell, so as a touch target it would reach 30 units
            // past each edge of the cell.
            glow.raycastTarget = false;
            // The cells share this one library material, so the single setter made in Build
            // recolours all their glows together.
            glow.material = &engine::MaterialLibrary::Instance().Get(ShopScreen::kRarityGlowMaterial);
            auto& icon = Picture(Node(o, "Icon", {0.5f, 0.5f}, {0, 0}, {176, 176}), "", kText);
            icon.raycastTarget = false;
            cell.itemPreviewImages.emplace_back(&icon);
            GameObject& lock = Node(o, "Lock", {0.5f, 0.5f}, {0, 0}, {190, 190});
            Picture(lock, "rounded", kLocked).raycastTarget = false;
            Picture(Node(lock, "Padlock", {1, 1}, {-34, -34}, {48, 48}), "lock", kText).raycastTarget = false;
            // Every kind of cell is built with the counter, the bar and the price; the kind
            // decides only which of them the setLocked callback turns on.
            GameObject& progress = Node(o, "Progress", {0.5f, 0}, {0, 34}, {160, 36});
            Picture(progress, "rounded", {0, 0, 0, 0.5f}).raycastTarget = false;
            cell.progressValueText = &Text(progress, "0/1", 30);
            GameObject& bar = Node(o, "ProgressBar", {0.5f, 0}, {0, 10}, {160, 10});
            cell.unlockProgressbar = &bar.AddComponent<engine::ProgressBar>();
            GameObject& price = Node(o, "Price", {0.5f, 0}, {0, 28}, {160, 44});
            Picture(price, "rounded", {0, 0, 0, 0.55f}).raycastTarget = false;
            Picture(Node(price, "Emerald", {0, 0.5f}, {30, 0}, {36, 36}), "gem", kEmerald).raycastTarget = false;
            cell.priceLabel = &Text(Node(price, "Amount", {0.5f, 0.5f}, {18, 0}, {130, 44}), "0", 34);
            GameObject& badge = Node(o, "New", {0, 1}, {56, -24}, {96, 44});
            Picture(badge, "rounded", kMark).raycastTarget = false;
            ui::Words(badge, "NEW_BADGE", 30);
            // The badge and the ring start hidden, but the lock, progress and price start visible,
            // so a new cell looks right only once setLocked or setUnlocked has been invoked.
            badge.SetActive(false);
            // The callbacks below copy these Refs, because the local references end with this
            // function. They are used there without a null check, so the children have to live as
            // long as the cell.
            engine::Ref<GameObject> lockRef(&lock), progressRef(&progress), barRef(&bar), priceRef(&price),
                badgeRef(&badge), ringRef(&ring);
            engine::Ref<engine::Image> tileRef(&tile);
            const bool showsAds = kind == CellKind::Ads;
            // A locked Ads cell shows the lock, counter and bar, a Priced one the lock and price,
            // and a Plain one the lock alone.
            cell.setLocked.Add(cell, [=] {
              lockRef->SetActive(true);
              progressRef->SetActive(showsAds);
              barRef->SetActive(showsAds);
              priceRef->SetActive(priced);
            });
            cell.setUnlocked.Add(cell, [=] {
              lockRef->SetActive(false);
              progressRef->SetActive(false);
              barRef->SetActive(false);
              priceRef->SetActive(false);
            });
            cell.setNew.Add(cell, [=] { badgeRef->SetActive(true); });
            cell.setNotNew.Add(cell, [=] { badgeRef->SetActive(false); });
            cell.inUse.Add(cell, [=] { ringRef->SetActive(true); });
            cell.notInUse.Add(cell, [=] { ringRef->SetActive(false); });
            // A flash lights the tile for a moment.
            cell.flash.Add(cell, [tileRef] {
              if (engine::Image* t = tileRef.Get()) {
                t->color = {1.0f, 0.95f, 0.6f, 0.9f};
                // The tile is looked up again after 0.18 seconds because the cell may have been
                // destroyed meanwhile. It goes back to the fixed kSoft, not to the colour it had
                // before, so overlapping flashes cannot leave it lit.
                engine::Tweens::DelayedCall(0.18f, [tileRef] {
                  if (engine::Image* back = tileRef.Get()) back->color = kSoft;
                });
              }
            });
          }};
}

// The returned controller is a component of an object in the canvas's scene, so the reference is
// good only while that object lives.
ShopController& ShopScreen::Build(engine::UIRoot& root, engine::AssetRegistry& registry) {
  GameObject& canvas = root.gameObject();
  GameObject& holder = canvas.scene().CreateObject("ShopController", &canvas.transform());
  holder.AddComponent<engine::UIRect>();
  auto& shop = holder.AddComponent<ShopController>();
  // The categories are listed in the order of the tabs further down. One that the registry lacks
  // is skipped, so no empty entry is stored.
  for (const char* name : {"CharacterShop", "SkatesShop"})
    if (auto* category = registry.Find<ShopItemPageCollection>(name)) shop.categories.emplace_back(category);
  shop.emeraldAccount = registry.Find<CurrencyAccount>("EmeraldsAccount");
  shop.gemsAccount = registry.Find<CurrencyAccount>("GemsAccount");
  shop.pageViewPrefab = Page();
  // The cells' glows follow the shown page's main colour, blending over a third of a second.
  auto& glow = holder.AddComponent<MaterialColorPropertySetter>();
  glow.material = &engine::MaterialLibrary::Instance().Get(kRarityGlowMaterial);
  glow.colorPropertyName = kRarityGlowColor;
  glow.animate = true;
  glow.animationDuration = 0.35f;
  glow.targetValue = registry.Find<ColorVariable>("ShopThemeColor01");
  // The unlock's one-shot (the sound is made from its name).
  engine::AudioManager& audio = engine::AudioManager::Instance();
  // Defining the group only when it is absent keeps the settings of one that was set up earlier.
  if (!audio.HasGroup("ShopItemUnlock")) audio.DefineGroup({.name = "ShopItemUnlock", .volume = 1.0f});
  for (CellKind kind : {CellKind::Plain, CellKind::Ads, CellKind::Priced}) {
    engine::Prefab cell = Cell(kind);
    // The prefab's own name is the key, so each kind needs a different name or it would overwrite
    // another's template.
    shop.cellPrefabs[cell.name] = cell;
  }

  GameObject& o = canvas.scene().CreateObject(ShopScreenNames::kShop, &canvas.transform());
  o.AddComponent<engine::UIRect>().Stretch();
  auto& panel = o.AddComponent<engine::UIElement>();
  panel.category = ScreenNames::kCategory;
  auto& view = o.AddComponent<ShopView>();
  shop.shopView = &view;
  view.currentTheme = registry.Find<ShopViewColorTheme>("ShopCurrentTheme");
  view.paginationTogglePrefab = PageDot();
  // The controller sits on another object than the panel, so the panel's events hold a Ref and
  // check it. Both hooks are start events: the controller hears of opening and closing as the
  // transition begins, not when it is over.
  engine::Ref<ShopController> controller(&shop);
  panel.onShowStart.Add([controller] {
    if (ShopController* c = controller.Get()) c->OnShopOpen();
  });
  panel.onHideStart.Add([controller] {
    if (ShopController* c = controller.Get()) c->OnShopClosed();
  });

  // Both pills take the same place and would overlap if shown together, so the view is given each
  // of them. At 300 wide and centred 190 in, a pill ends 40 units from the right edge.
  view.emeraldAccount = &Counter(o, "EmeraldBalance", {-190, -110}, "gem", kEmerald, shop.emeraldAccount.Get());
  view.gemsAccount = &Counter(o, "GemBalance", {-190, -110}, "gem", kGem, shop.gemsAccount.Get());
  // The shop fills the screen: Escape leaves it as its back arrow does.
  MakeClosable(o, {&Pressable(o, ShopScreenNames::kClose, {0, 1}, {110, -110}, {130, 130}, "button",
                              {0, 0, 0, 0.35f}, "", 0)});
  // The close button's reference was not kept above, so it is found again by name, which therefore
  // has to be unique in the scene.
  Picture(Node(*canvas.scene().Find(ShopScreenNames::kClose, true), "Icon", {0.5f, 0.5f}, {0, 0}, {70, 70}),
          "arrow-left", kText)
      .raycastTarget = false;

  // The lower part: title band, tabs, the pages and the unlock panel.
  GameObject& box = Node(o, "Box", {0.5f, 0}, {0, 600}, {1080, 1200});
  Picture(box, "panel", kPanel);
  GameObject& band = Node(box, "TitleBand", {0.5f, 1}, {0, -60}, {1080, 120});
  view.primaryImages.emplace_back(&Picture(band, "rounded", kSoft));
  view.title = &Text(Node(band, ShopScreenNames::kTitle, {0.5f, 0.5f}, {0, 0}, {600, 110}), "COMMON", 64);
  const char* tabs[] = {ShopScreenNames::kCharactersTab, ShopScreenNames::kSkatesTab};
  const char* tabCaptions[] = {"CHARACTERS", "SKATES"};
  for (int i = 0; i < 2; ++i) {
    // The two 480-wide tabs are centred 260 either side of the middle, which leaves a gap of 40
    // between them.
    engine::Button& tab = Pressable(box, tabs[i], {0.5f, 1}, {i == 0 ? -260.0f : 260.0f, -190}, {480, 100},
                                    "button", {0.30f, 0.38f, 0.62f, 1}, tabCaptions[i], 44);
    view.tabImages.emplace_back(tab.gameObject().GetComponent<engine::Image>());
    engine::Ref<ShopView> v(&view);
    // The index is captured by value, so each tab reports its own number after the loop has ended.
    tab.onClick.Add([v, i] {
      if (ShopView* s = v.Get()) s->OnTabClicked(i);
    });
  }
  // Measured down from the top of the box, the tabs end at 240, the pages run from 250 to 852, and
  // the dots start at 865.
  GameObject& pages = Node(box, "Pages", {0.5f, 1}, {0, -551}, {1080, 602});
  auto& scroller = pages.AddComponent<engine::PageScroller>();
  view.shopPagesScroller = &scroller;
  GameObject& dots = Node(box, "Pagination", {0.5f, 0}, {0, 320}, {400, 30});
  dots.AddComponent<RowLayout>().spacing = 20.0f;
  view.pagination = &dots.transform();
  // The side gives both the place and the step: -1 puts an arrow at x -300 and goes one page back,
  // 1 mirrors it at x 300 and goes one forward.
  for (int side : {-1, 1}) {
    engine::Button& arrow = Pressable(box, side < 0 ? ShopScreenNames::kPreviousPage : ShopScreenNames::kNextPage,
                                      {0.5f, 0}, {side * 300.0f, 320}, {90, 90}, side < 0 ? "arrow-left" : "arrow-right",
                                      kText, "", 0);
    engine::Ref<engine::PageScroller> s(&scroller);
    arrow.onClick.Add([s, side] {
      // Presses are ignored while the scroller is inactive or disabled.
      if (engine::PageScroller* p = s.Get(); p && p->isActiveAndEnabled()) p->GoToPage(p->CurrentPage() + side);
    });
  }
  BuildContexts(box, shop);
  // This has to follow BuildContexts, which creates the container under this name; the result is
  // dereferenced without a check.
  view.unlockContextContainer = &canvas.scene().Find("UnlockContexts", true)->transform();

  GameObject& message = Node(o, ShopScreenNames::kMessage, {0.5f, 0.5f}, {0, 120}, {800, 120});
  Picture(message, "rounded", {0.6f, 0.12f, 0.18f, 0.9f}).raycastTarget = false;
  shop.messageLabel = &Text(message, "", 52);
  message.SetActive(false);
  o.SetActive(false);

  // The main menu's way in, marked when something waits in the shop.
  if (GameObject* menu = canvas.scene().Find(ScreenNames::kMainMenu, true)) {
    engine::Button& button = Pressable(*menu, ShopScreenNames::kShopButton, {0, 0.5f}, {130, 0}, {170, 170}, "button",
                                       {0.30f, 0.38f, 0.62f, 1}, "", 0);
    GameObject& b = button.gameObject();
    Picture(Node(b, "Icon", {0.5f, 0.5f}, {0, 12}, {90, 90}), "skate", kText).raycastTarget = false;
    ui::Words(Node(b, "Caption", {0.5f, 0}, {0, 26}, {170, 40}), "SHOP", 32);
    GameObject& mark = Node(b, ShopScreenNames::kShopMark, {1, 1}, {-18, -18}, {50, 50});
    Picture(mark, "circle", kMark).raycastTarget = false;
    Text(mark, "!", 36);
    mark.SetActive(false);
    engine::Ref<GameObject> markRef(&mark);
    // This is an assignment, so it replaces an earlier handler. The mark stays hidden until the
    // controller first reports true, and follows each report after that.
    shop.onCanAffordAnUnlockChanged = [markRef](bool can) {
      if (GameObject* m = markRef.Get()) m->SetActive(can);
    };
  }
  return shop;
}

}  // namespace Orvn
