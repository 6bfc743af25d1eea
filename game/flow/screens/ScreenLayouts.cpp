#include "game/flow/screens/ScreenLayouts.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/flow/screens/DragHint.h"
#include "game/flow/screens/RowLayout.h"
#include "game/core/TextFormatterInt.h"
#include "game/economy/offer/MultiplyCurrencyOfferView.h"
#include "game/shop/unlocks/UnlockLayouts.h"
#include "game/services/store/StoreScreens.h"

namespace Orvn {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// One palette keeps the screens of a piece: deep blue panels, warm accents.
const Color kPanel{0.13f, 0.16f, 0.30f, 0.96f};
const Color kShade{0.02f, 0.03f, 0.08f, 0.55f};
const Color kAccent{1.0f, 0.76f, 0.18f, 1.0f};
const Color kGo{0.27f, 0.80f, 0.45f, 1.0f};
const Color kGem{0.35f, 0.90f, 1.0f, 1.0f};
const Color kSoft{1.0f, 1.0f, 1.0f, 0.18f};
const Color kText{1.0f, 1.0f, 1.0f, 1.0f};
const Color kOffer{0.55f, 0.35f, 0.95f, 1.0f};

GameObject& Node(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject& o = parent.scene().CreateObject(name, &parent.transform());
  o.AddComponent<engine::UIRect>().Place(anchor, pos, size);
  return o;
}
GameObject& Fill(GameObject& parent, const std::string& name) {
  GameObject& o = parent.scene().CreateObject(name, &parent.transform());
  o.AddComponent<engine::UIRect>().Stretch();
  return o;
}
engine::Image& Picture(GameObject& o, const std::string& sprite, Color color) {
  auto& i = o.AddComponent<engine::Image>();
  i.sprite = sprite;
  i.color = color;
  return i;
}
engine::Label& Text(GameObject& o, const std::string& text, float size, Color color = kText,
                    engine::TextAlignment align = engine::TextAlignment::Center) {
  auto& l = o.AddComponent<engine::Label>();
  l.text = text;
  l.fontSize = size;
  l.color = color;
  l.alignment = align;
  return l;
}
engine::UIElement& Panel(engine::UIRoot& root, const std::string& name) {
  GameObject& o = Fill(root.gameObject(), name);
  auto& e = o.AddComponent<engine::UIElement>();
  e.category = ScreenNames::kCategory;
  return e;
}
// A rounded button with an icon and, optionally, a caption beside it.
engine::Button& IconButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                           const std::string& icon, Color color, const std::string& caption = {}) {
  GameObject& o = Node(parent, name, anchor, pos, size);
  Picture(o, "button", color);
  float side = size.y * 0.55f;
  if (caption.empty()) {
    Picture(Node(o, "Icon", {0.5f, 0.5f}, {0, 0}, {side, side}), icon, kText).raycastTarget = false;
  } else {
    Picture(Node(o, "Icon", {0, 0.5f}, {size.y * 0.6f, 0}, {side, side}), icon, kText).raycastTarget = false;
    Text(Node(o, "Caption", {0.5f, 0.5f}, {size.y * 0.35f, 0}, {size.x - size.y * 1.1f, size.y}), caption,
         size.y * 0.30f);
  }
  return o.AddComponent<engine::Button>();
}
// A currency counter: a pill with the icon and the amount.
engine::Label& Counter(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pos,
                       const std::string& icon, Color color) {
  GameObject& o = Node(parent, name, anchor, pos, {300, 100});
  Picture(o, "rounded", {0, 0, 0, 0.35f});
  Picture(Node(o, "Icon", {0, 0.5f}, {55, 0}, {80, 80}), icon, color);
  return Text(Node(o, "Amount", {0.5f, 0.5f}, {35, 0}, {200, 100}), "0", 56, kText, engine::TextAlignment::Right);
}

void BuildMainMenu(engine::UIRoot& root, Screens& s) {
  engine::UIElement& panel = Panel(root, ScreenNames::kMainMenu);
  GameObject& o = panel.gameObject();
  s.mainMenu = &o.AddComponent<MainMenuView>();
  Text(Node(o, "Title", {0.5f, 1}, {0, -360}, {1000, 160}), "SKATELINE", 130, kText);
  Picture(Node(o, "TitleBar", {0.5f, 1}, {0, -450}, {420, 12}), "rounded", kAccent);
  GameObject& level = Node(o, "LevelBadge", {0.5f, 1}, {0, -560}, {420, 110});
  Picture(level, "rounded", kSoft);
  s.menuLevelLabel = &Text(level, "LEVEL 1", 60);
  s.menuGemLabel = &Counter(o, "GemBalance", {1, 1}, {-190, -110}, "gem", kGem);
  engine::Button& gear =
      IconButton(o, ScreenNames::kSettingsButton, {0, 1}, {110, -110}, {130, 130}, "settings", {0, 0, 0, 0.35f});
  // The gear opens the settings over the menu.
  engine::Ref<engine::UIRoot> r(&root);
  gear.onClick.Add([r] {
    if (engine::UIRoot* ui = r.Get()) ui->ShowElement(ScreenNames::kSettings, ScreenNames::kCategory);
  });
  GameObject& event = Node(o, "EventProgress", {0.5f, 0}, {0, 700}, {600, 120});
  Picture(event, "rounded", kSoft);
  Text(event, "EVENT", 48);
  event.SetActive(false);
  s.mainMenu->eventProgressPanel = &event.transform();
  // The whole lower screen is the tap-to-play area; the button marks it.
  IconButton(o, ScreenNames::kPlayButton, {0.5f, 0}, {0, 420}, {620, 190}, "play", kGo, "TAP TO PLAY");
  o.SetActive(false);
}

void BuildSettings(engine::UIRoot& root, Screens& s) {
  engine::UIElement& panel = Panel(root, ScreenNames::kSettings);
  GameObject& o = panel.gameObject();
  s.settings = &panel;
  Picture(Fill(o, "Shade"), {}, kShade);
  GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 0}, {840, 720});
  Picture(box, "panel", kPanel);
  Text(Node(box, "Title", {0.5f, 1}, {0, -100}, {700, 120}), "SETTINGS", 76);
  auto row = [&](const std::string& name, const std::string& icon, const std::string& caption, float y) {
    Picture(Node(box, name + "Icon", {0, 1}, {140, y}, {100, 100}), icon, kText);
    Text(Node(box, name + "Caption", {0, 1}, {360, y}, {300, 100}), caption, 56, kText, engine::TextAlignment::Left);
    GameObject& t = Node(box, name, {1, 1}, {-170, y}, {200, 100});
    auto& toggle = t.AddComponent<engine::Toggle>();
    toggle.SetIsOn(true, false);
    return &toggle;
  };
  s.soundToggle = row(ScreenNames::kSoundToggle, "sound", "Sound", -270);
  s.hapticsToggle = row(ScreenNames::kHapticsToggle, "vibration", "Haptics", -420);
  engine::Button& close = IconButton(box, ScreenNames::kCloseSettings, {0.5f, 0}, {0, 110}, {360, 130}, "check", kGo, "OK");
  engine::Ref<engine::UIElement> self(&panel);
  close.onClick.Add([self] {
    if (engine::UIElement* p = self.Get()) p->Hide();
  });
  o.SetActive(false);
}

void BuildHud(engine::UIRoot& root, Screens& s) {
  engine::UIElement& panel = Panel(root, ScreenNames::kLevelHud);
  GameObject& o = panel.gameObject();
  s.hud = &panel;
  GameObject& top = Node(o, "LevelProgress", {0.5f, 1}, {0, -130}, {820, 110});
  auto mark = [&](const std::string& name, float x, Color color) {
    GameObject& m = Node(top, name, {0.5f, 0.5f}, {x, 0}, {110, 110});
    Picture(m, "circle", color);
    return &Text(m, "1", 54);
  };
  GameObject& bar = Node(top, "Bar", {0.5f, 0.5f}, {0, 0}, {560, 34});
  s.levelProgress = &bar.AddComponent<engine::ProgressBar>();
  s.levelProgress->fillSpeed = 2.0f;
  s.currentLevelMark = mark("CurrentLevel", -345, kAccent);
  s.nextLevelMark = mark("NextLevel", 345, {0.45f, 0.50f, 0.62f, 1});
  GameObject& cells = Node(o, "ProgressCells", {0.5f, 1}, {0, -225}, {560, 40});
  cells.AddComponent<RowLayout>();
  s.progressCells = &cells.AddComponent<SegmentedProgressView>();
  s.progressCells->cellPrefab = ScreenLayouts::ProgressCell();
  s.hudGemLabel = &Counter(o, "GemCounter", {1, 1}, {-190, -300}, "gem", kGem);
  engine::Button& pauseButton =
      IconButton(o, ScreenNames::kPauseButton, {0, 1}, {110, -300}, {120, 120}, "pause", {0, 0, 0, 0.35f});
  // The first lesson, low over the road where the thumb goes.
  GameObject& hint = Node(o, "DragHint", {0.5f, 0}, {0, 420}, {700, 300});
  GameObject& visual = Fill(hint, "Visual");
  for (float side : {-1.0f, 1.0f})
    Picture(Node(visual, side < 0 ? "ArrowLeft" : "ArrowRight", {0.5f, 0.5f}, {side * 260, 40}, {70, 70}),
            side < 0 ? "arrow-left" : "arrow-right", {1, 1, 1, 0.85f})
        .raycastTarget = false;
  GameObject& hand = Node(visual, "Hand", {0.5f, 0.5f}, {0, 40}, {130, 130});
  Picture(hand, "hand", kText).raycastTarget = false;
  Text(Node(visual, "Caption", {0.5f, 0}, {0, 40}, {700, 70}), "DRAG TO SPREAD YOUR SKATES", 40);
  s.dragHint = &hint.AddComponent<DragHint>();
  s.dragHint->visual = &visual;
  s.dragHint->hand = hand.GetComponent<engine::UIRect>();
  s.pause = &o.AddComponent<ShowPauseMenu>();
  s.pause->notificationPrefab = ScreenLayouts::PauseNotification();
  engine::Ref<ShowPauseMenu> pause(s.pause);
  pauseButton.onClick.Add([pause] {
    if (ShowPauseMenu* p = pause.Get()) p->DoShow();
  });
  o.SetActive(false);
}

// The multiply offer: one button that plays the rewarded ad, its caption the offer's
// multiplier, gold with a "SPECIAL" tag when the offer is special.
void BuildMultiplyOffer(GameObject& offer) {
  auto& view = offer.AddComponent<MultiplyCurrencyOfferView>();
  GameObject& button = Fill(offer, ScreenNames::kMultiplyOfferButton);
  engine::Ref<engine::Image> face(&Picture(button, "button", kOffer));
  button.AddComponent<engine::Button>();
  Picture(Node(button, "Icon", {0, 0.5f}, {80, 0}, {70, 70}), "ad", kText).raycastTarget = false;
  GameObject& caption = Node(button, "Caption", {0.5f, 0.5f}, {-15, 0}, {300, 120});
  auto& formatter = caption.AddComponent<TextFormatterInt>();
  formatter.text = &Text(caption, "x2 GEMS", 50);
  formatter.Format = "x{0} GEMS";
  GameObject& tag = Node(button, "SpecialTag", {1, 0.5f}, {-95, 0}, {160, 56});
  Picture(tag, "rounded", {0.95f, 0.25f, 0.45f, 1});
  Text(tag, "SPECIAL", 28);
  tag.SetActive(false);
  view.offerButton = &button.transform();
  view.FindTextFormatters();
  engine::Ref<GameObject> special(&tag);
  view.showSpecialOffer.Add(button, [face, special] {
    face->color = kAccent;
    special->SetActive(true);
  });
  view.hideSpecialOffer.Add(button, [face, special] {
    face->color = kOffer;
    special->SetActive(false);
  });
}

void BuildLevelComplete(engine::UIRoot& root, Screens& s) {
  engine::UIElement& panel = Panel(root, ScreenNames::kLevelComplete);
  GameObject& o = panel.gameObject();
  s.levelComplete = &o.AddComponent<LevelCompletedView>();
  s.multiplier = &o.AddComponent<EolmMultiplier>();
  Picture(Fill(o, "Shade"), {}, kShade);
  GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 80}, {900, 1100});
  Picture(box, "panel", kPanel);
  Picture(Node(box, "Star", {0.5f, 1}, {0, 0}, {240, 240}), "star", kAccent);
  s.completeTitle = &Text(Node(box, "Title", {0.5f, 1}, {0, -200}, {820, 120}), "LEVEL COMPLETE", 80);
  auto variant = [&](const std::string& name, const std::string& caption) {
    GameObject& v = Node(box, name, {0.5f, 1}, {0, -300}, {820, 80});
    Text(v, caption, 46, {1, 1, 1, 0.75f});
    BuildMultiplyOffer(Node(v, LevelCompletedView::kOfferViewName, {0.5f, 1}, {0, -720}, {600, 120}));
    return &v.transform();
  };
  s.levelComplete->gemRushLevelCompleteView = variant("GemRush", "GEM RUSH");
  s.levelComplete->obstacleLevelCompleteView = variant("Obstacles", "OBSTACLE RUN");
  GameObject& gems = Node(box, "RunGems", {0.5f, 0.5f}, {0, 110}, {420, 140});
  Picture(gems, "rounded", {0, 0, 0, 0.3f});
  Picture(Node(gems, "Icon", {0, 0.5f}, {80, 0}, {100, 100}), "gem", kGem);
  s.completeGemLabel = &Text(Node(gems, "Amount", {0.5f, 0.5f}, {50, 0}, {260, 140}), "0", 80);
  GameObject& display = Node(box, "Multiplier", {0.5f, 0.5f}, {0, -70}, {300, 130});
  s.multiplier->background = &Picture(display, "rounded", kAccent);
  s.multiplier->multiplierLabel = &Text(display, "x 1", 74);
  s.multiplier->contentRoot = &display.transform();
  s.multiplier->multiplierGradient =
      engine::Gradient::TwoColors({0.95f, 0.65f, 0.20f, 1}, {0.95f, 0.25f, 0.45f, 1});
  display.SetActive(false);
  engine::Button& next =
      IconButton(o, ScreenNames::kContinueButton, {0.5f, 0}, {0, 260}, {560, 170}, "arrow-right", kGo, "CONTINUE");
  s.levelComplete->ContinueButton = &next.transform();
  s.completeBalanceLabel = &Counter(o, "GemBalance", {1, 1}, {-190, -110}, "gem", kGem);
  s.unlocks = UnlockLayouts::Build(o, box);
  o.SetActive(false);
}

}  // namespace

engine::Prefab ScreenLayouts::ProgressCell() {
  return {"ProgressCell", [](GameObject& o) {
            o.AddComponent<engine::UIRect>();
            auto& image = Picture(o, "rounded", kSoft);
            auto& cell = o.AddComponent<SegmentedProgressCell>();
            engine::Ref<engine::Image> img(&image);
            cell.setCompleted.Add(image, [img] { img->color = kAccent; });
            cell.setNotCompleted.Add(image, [img] { img->color = kSoft; });
          }};
}

engine::Prefab ScreenLayouts::PauseNotification() {
  return {"PauseNotification", [](GameObject& o) {
            o.AddComponent<engine::UIRect>().Stretch();
            auto& n = o.AddComponent<engine::UINotification>();
            Picture(Fill(o, "Shade"), {}, kShade);
            GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 0}, {760, 640});
            Picture(box, "panel", kPanel);
            Text(Node(box, "Title", {0.5f, 1}, {0, -130}, {700, 140}), "PAUSED", 96);
            engine::Button& resume =
                IconButton(box, ScreenNames::kResumeButton, {0.5f, 0}, {0, 170}, {480, 170}, "play", kGo, "RESUME");
            engine::Ref<engine::UINotification> self(&n);
            resume.onClick.Add([self] {
              if (engine::UINotification* p = self.Get()) p->Close();
            });
          }};
}

Screens ScreenLayouts::Build(engine::UIRoot& root) {
  Screens s;
  BuildMainMenu(root, s);
  BuildHud(root, s);
  BuildLevelComplete(root, s);
  BuildSettings(root, s);
  s.store = StoreScreens::Build(s.levelComplete->gameObject(), s.settings->gameObject());
  StoreScreens::BuildVip(root, s.store);
  return s;
}

}  // namespace Orvn
