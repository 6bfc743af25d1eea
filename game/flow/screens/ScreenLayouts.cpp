/*
 * Builds the menu, HUD, result, revive and settings panels in code, along with the prefabs for
 * progress cells, level marks and the pause box. ScreenLayouts::Build runs one builder per panel;
 * each hangs a full-size panel under the UI root, fills it with pictures, terms and buttons, and
 * switches it off once it is complete. Pointers to the parts that need live data or further
 * binding go into the shared Screens struct, which the caller receives. The store comes last,
 * since it is attached to the level-complete and settings panels that earlier builders put there.
 */
#include "game/flow/screens/ScreenLayouts.h"

#include "game/effects/BlurMask.h"
#include "game/effects/IconSwapInterface.h"
#include "game/services/AppIconService.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/flow/screens/DragHint.h"
#include "game/flow/screens/ClosablePanel.h"
#include "engine/tween/Tweens.h"
#include "game/flow/screens/RowLayout.h"
#include "game/flow/screens/ScreenTerms.h"
#include "game/core/FontLocalizer.h"
#include "game/core/LocalizedText.h"
#include "game/flow/GameLanguage.h"
#include "game/core/TextFormatterInt.h"
#include "game/economy/offer/MultiplyCurrencyOfferView.h"
#include "game/flow/screens/UiParts.h"
#include "game/shop/unlocks/UnlockLayouts.h"
#include "game/services/store/StoreScreens.h"

namespace Orvn {
namespace {

using ui::Node;
using namespace ui::colors;
using ui::Fill;
using ui::Text;

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The multiply button's usual colour, also put back when a special offer ends.
const Color kOffer{0.55f, 0.35f, 0.95f, 1.0f};

// Adds a new Image on each call, so call it once per object. The image is returned so that a
// caller can go on to set raycastTarget or keep a pointer to it.
engine::Image& Picture(GameObject& o, const std::string& sprite, Color color) {
  auto& i = o.AddComponent<engine::Image>();
  i.sprite = sprite;
  i.color = color;
  return i;
}
// A label of the term's words in the language's font, both following the language.
engine::Label& Term(GameObject& o, const std::string& term, float size, Color color = kText,
                    engine::TextAlignment align = engine::TextAlignment::Center) {
  return ui::Words(o, term, size, color, align);
}
// The name and category together are what ShowElement takes, as the gear's handler shows, so a
// panel without this category would not be found that way. The panel is still active when it is
// returned; the builder switches it off after filling it.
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
  // Everything inside is sized from the button's height, so a new size needs no other numbers
  // changed: a height of 190 gives an icon of 104.5.
  float side = size.y * 0.55f;
  if (caption.empty()) {
    // The icon takes no taps, so they reach the button's own picture beneath it.
    Picture(Node(o, "Icon", {0.5f, 0.5f}, {0, 0}, {side, side}), icon, kText).raycastTarget = false;
  } else {
    // Icon and caption are kept apart by these factors. At 620 by 190 the icon is centred 114 from
    // the left edge and ends at about 166; the caption is 411 wide, shifted 66.5 right of centre,
    // and runs from 171 to 582. A button not much wider than 1.1 times its height leaves the
    // caption no room.
    Picture(Node(o, "Icon", {0, 0.5f}, {size.y * 0.6f, 0}, {side, side}), icon, kText).raycastTarget = false;
    Term(Node(o, "Caption", {0.5f, 0.5f}, {size.y * 0.35f, 0}, {size.x - size.y * 1.1f, size.y}), caption,
         size.y * 0.30f);
  }
  return o.AddComponent<engine::Button>();
}
// A currency counter: a pill with the icon and the amount.
engine::Label& Counter(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pos,
                       const std::string& icon, Color color) {
  // The icon covers 15 to 95 of the pill's 300 units and the amount 85 to 285. The amount is
  // right-aligned, so a longer number grows leftward, towards the icon.
  GameObject& o = Node(parent, name, anchor, pos, {300, 100});
  Picture(o, "rounded", {0, 0, 0, 0.35f});
  Picture(Node(o, "Icon", {0, 0.5f}, {55, 0}, {80, 80}), icon, color);
  return Text(Node(o, "Amount", {0.5f, 0.5f}, {35, 0}, {200, 100}), "0", 56, kText, engine::TextAlignment::Right);
}

// Only the gear gets its click handler here. The play button is known by its name in ScreenNames,
// and the level, gem and key labels are handed out through Screens.
void BuildMainMenu(engine::UIRoot& root, Screens& s) {
  engine::UIElement& panel = Panel(root, ScreenNames::kMainMenu);
  GameObject& o = panel.gameObject();
  s.mainMenu = &o.AddComponent<MainMenuView>();
  Text(Node(o, "Title", {0.5f, 1}, {0, -360}, {1000, 160}), "SKATELINE", 130, kText);
  Picture(Node(o, "TitleBar", {0.5f, 1}, {0, -450}, {420, 12}), "rounded", kAccent);
  // The level badge reads at a glance over any scenery: a solid pill, large type.
  GameObject& level = Node(o, "LevelBadge", {0.5f, 1}, {0, -570}, {460, 130});
  Picture(level, "rounded", kPanel);
  s.menuLevelLabel = &Text(level, "LEVEL 1", 72, kAccent);
  s.menuGemLabel = &Counter(o, "GemBalance", {1, 1}, {-190, -110}, "gem", kGem);
  s.menuKeyLabel = &Counter(o, "KeyBalance", {1, 1}, {-190, -225}, "key", kAccent);
  engine::Button& gear =
      IconButton(o, ScreenNames::kSettingsButton, {0, 1}, {110, -110}, {130, 130}, "settings", {0, 0, 0, 0.35f});
  // The gear opens the settings over the menu.
  engine::Ref<engine::UIRoot> r(&root);
  // Holds the root by Ref, since the handler may still exist when the root is gone; the settings
  // panel is looked up by name at the tap, so it may be built after the menu.
  gear.onClick.Add([r] {
    if (engine::UIRoot* ui = r.Get()) ui->ShowElement(ScreenNames::kSettings, ScreenNames::kCategory);
  });
  GameObject& event = Node(o, "EventProgress", {0.5f, 0}, {0, 700}, {600, 120});
  Picture(event, "rounded", kSoft);
  Term(event, "EVENT", 48);
  // Starts hidden; the view is given the transform and can reach the panel while it is off.
  event.SetActive(false);
  s.mainMenu->eventProgressPanel = &event.transform();
  // The whole lower screen is the tap-to-play area; the button marks it.
  IconButton(o, ScreenNames::kPlayButton, {0.5f, 0}, {0, 420}, {620, 190}, "play", kGo, "TAP_TO_PLAY");
  o.SetActive(false);
}

// Rows are placed by their distance from the box's top, 150 apart: -270, -420, -570 and -720. The
// last row ends at 770 and the OK button starts at 845 of the box's 1020, so one more row at this
// spacing needs a taller box.
void BuildSettings(engine::UIRoot& root, Screens& s) {
  engine::UIElement& panel = Panel(root, ScreenNames::kSettings);
  GameObject& o = panel.gameObject();
  s.settings = &panel;
  GameObject& shade = Fill(o, "Shade");
  Picture(shade, {}, ui::colors::kShade);
  BlurBehind(shade);
  // Taller than its rows at first: the app icon's row sits under the language.
  GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 75}, {840, 1020});
  Picture(box, "panel", kPanel);
  Term(Node(box, "Title", {0.5f, 1}, {0, -100}, {700, 120}), "SETTINGS", 76);
  // Builds one icon, caption and toggle at height y and returns the toggle, which its object owns.
  // The name is used for the toggle itself, while the icon and caption add a suffix to it.
  auto row = [&](const std::string& name, const std::string& icon, const std::string& caption, float y) {
    engine::Image& picture = Picture(Node(box, name + "Icon", {0, 1}, {140, y}, {100, 100}), icon, kText);
    Term(Node(box, name + "Caption", {0, 1}, {385, y}, {350, 100}), caption, 52, kText, engine::TextAlignment::Left);
    GameObject& t = Node(box, name, {1, 1}, {-170, y}, {200, 100});
    auto& toggle = t.AddComponent<engine::Toggle>();
    // The icon says the state too: struck through and dimmed while off.
    engine::Ref<engine::Image> shown(&picture);
    // The icon's name is captured by value: the parameter refers to a temporary string that is
    // gone once the row is built, while the handler runs later.
    toggle.onShowOn.Add([shown, icon] {
      if (engine::Image* i = shown.Get()) {
        i->sprite = icon;
        i->color = kText;
      }
    });
    toggle.onShowOff.Add([shown, icon] {
      if (engine::Image* i = shown.Get()) {
        // Needs a second sprite beside each icon, named with "-off": "sound" turns into
        // "sound-off".
        i->sprite = icon + "-off";
        i->color = {1, 1, 1, 0.55f};
      }
    });
    // Set after both handlers are added, so that they are there for the toggle's first state. Rows
    // start on; the caller is given the toggle to put in the real setting.
    toggle.SetIsOn(true, false);
    return &toggle;
  };
  s.soundToggle = row(ScreenNames::kSoundToggle, "sound", "SOUND", -270);
  s.hapticsToggle = row(ScreenNames::kHapticsToggle, "vibration", "HAPTICS", -420);
  // The language button names the language the screens are in; a press moves to the next one.
  Term(Node(box, "LanguageCaption", {0, 1}, {250, -570}, {300, 100}), "LANGUAGE", 56, kText,
       engine::TextAlignment::Left);
  GameObject& language = Node(box, ScreenNames::kLanguageButton, {1, 1}, {-210, -570}, {300, 100});
  Picture(language, "button", {0, 0, 0, 0.35f});
  Term(Node(language, "Caption", {0.5f, 0.5f}, {0, 0}, {280, 100}), "LANGUAGE_NAME", 44);
  // Needs no Ref, because the switch is a static call and the handler captures nothing.
  language.AddComponent<engine::Button>().onClick.Add([] { GameLanguage::SwitchToNext(); });
  // The home-screen icon: the golden one while on, the plain one while off.
  s.goldIconToggle = row(ScreenNames::kGoldIconToggle, "star", "GOLD_ICON", -720);
  auto& icons = o.AddComponent<IconSwapInterface>();
  engine::Ref<IconSwapInterface> swap(&icons);
  // Added after the row has already switched its toggle on, so building the screen does not
  // request the golden icon; only later changes reach ChangeAppIcon.
  s.goldIconToggle->onValueChanged.Add([swap](bool on) {
    if (IconSwapInterface* i = swap.Get()) i->ChangeAppIcon(on ? ScreenNames::kGoldIcon : AppIconService::kDefaultIcon);
  });
  engine::Ref<engine::Toggle> gold(s.goldIconToggle);
  // The row leaves this toggle on whatever icon is in use, so the true state is read from the
  // service each time the panel starts to show.
  panel.onShowStart.Add([gold] {
    if (engine::Toggle* t = gold.Get())
      t->SetIsOn(AppIconService::Instance().CurrentIconName() == ScreenNames::kGoldIcon, false);
  });
  engine::Button& close = IconButton(box, ScreenNames::kCloseSettings, {0.5f, 0}, {0, 110}, {360, 130}, "check", kGo, "OK");
  engine::Ref<engine::UIElement> self(&panel);
  // Captures the panel by Ref, so a call after the panel is destroyed does nothing.
  auto hide = [self] {
    if (engine::UIElement* p = self.Get()) p->Hide();
  };
  close.onClick.Add(hide);
  // A tap beside the box, or Escape, closes it too (the box itself takes its own taps).
  MakeClosable(o, {&close}, &shade);
  o.SetActive(false);
}

void BuildHud(engine::UIRoot& root, Screens& s) {
  engine::UIElement& panel = Panel(root, ScreenNames::kLevelHud);
  GameObject& o = panel.gameObject();
  s.hud = &panel;
  GameObject& top = Node(o, "LevelProgress", {0.5f, 1}, {0, -130}, {820, 110});
  // Builds a numbered disc and returns its label. The discs sit at -345 and 345 with a radius of
  // 55, so their inner edges are at 290, ten units clear of the bar, which reaches 280 on each
  // side.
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
  // The cell prefab gives its rect no size; this row sets it on each late update from the number
  // of active cells. Without it the cells would not be spread over the 560 units.
  cells.AddComponent<RowLayout>();
  s.progressCells = &cells.AddComponent<SegmentedProgressView>();
  s.progressCells->cellPrefab = ScreenLayouts::ProgressCell();
  s.hudGemLabel = &Counter(o, "GemCounter", {1, 1}, {-190, -300}, "gem", kGem);
  s.hudKeyLabel = &Counter(o, "KeyCounter", {1, 1}, {-190, -415}, "key", kAccent);
  engine::Button& pauseButton =
      IconButton(o, ScreenNames::kPauseButton, {0, 1}, {110, -300}, {120, 120}, "pause", {0, 0, 0, 0.35f});
  // The first lesson, low over the road where the thumb goes.
  GameObject& hint = Node(o, "DragHint", {0.5f, 0}, {0, 420}, {700, 300});
  GameObject& visual = Fill(hint, "Visual");
  // The sign serves as both direction and offset, giving arrows at -260 and 260. Neither the
  // arrows nor the hand below take taps, so a drag that starts on them is not caught by their
  // images.
  for (float side : {-1.0f, 1.0f})
    Picture(Node(visual, side < 0 ? "ArrowLeft" : "ArrowRight", {0.5f, 0.5f}, {side * 260, 40}, {70, 70}),
            side < 0 ? "arrow-left" : "arrow-right", {1, 1, 1, 0.85f})
        .raycastTarget = false;
  GameObject& hand = Node(visual, "Hand", {0.5f, 0.5f}, {0, 40}, {130, 130});
  Picture(hand, "hand", kText).raycastTarget = false;
  Term(Node(visual, "Caption", {0.5f, 0}, {0, 40}, {700, 70}), "DRAG_HINT", 40);
  // The component sits on the outer object, while the pictures hang under a child of their own
  // that it is handed as its visual.
  s.dragHint = &hint.AddComponent<DragHint>();
  s.dragHint->visual = &visual;
  s.dragHint->hand = hand.GetComponent<engine::UIRect>();
  s.pause = &o.AddComponent<ShowPauseMenu>();
  // The pause box is not part of this panel: the HUD hands over a prefab, from which the
  // notification is built when it is wanted.
  s.pause->notificationPrefab = ScreenLayouts::PauseNotification();
  s.pause->pauseButton = &pauseButton;
  // Above the hero, who stands mid-screen.
  GameObject& count = Node(o, "ResumeCountdown", {0.5f, 0.5f}, {0, 420}, {300, 300});
  Picture(count, "circle", {0, 0, 0, 0.45f}).raycastTarget = false;
  s.pause->countdownLabel = &Text(count, "3", 180);
  // Starts hidden, with its label already given to ShowPauseMenu.
  count.SetActive(false);
  engine::Ref<ShowPauseMenu> pause(s.pause);
  pauseButton.onClick.Add([pause] {
    if (ShowPauseMenu* p = pause.Get()) p->TryPause();
  });
  o.SetActive(false);
}

// The multiply offer: one button that plays the rewarded ad, its caption the offer's
// multiplier, gold with a "SPECIAL" tag when the offer is special.
void BuildMultiplyOffer(GameObject& offer) {
  // Runs once for each of the two level types, so the level-complete panel holds two buttons with
  // the same name. A search by that name has to start from the right variant.
  auto& view = offer.AddComponent<MultiplyCurrencyOfferView>();
  GameObject& button = Fill(offer, ScreenNames::kMultiplyOfferButton);
  engine::Ref<engine::Image> face(&Picture(button, "button", kOffer));
  button.AddComponent<engine::Button>();
  Picture(Node(button, "Icon", {0, 0.5f}, {80, 0}, {70, 70}), "ad", kText).raycastTarget = false;
  GameObject& caption = Node(button, "Caption", {0.5f, 0.5f}, {-15, 0}, {300, 120});
  auto& formatter = caption.AddComponent<TextFormatterInt>();
  formatter.text = &Text(caption, "x2 GEMS", 50);
  formatter.Format = "x{0} GEMS";
  formatter.useLocalizedString = true;
  formatter.localizedStringKey = "MULTIPLY_X_GEMS";
  GameObject& tag = Node(button, "SpecialTag", {1, 0.5f}, {-95, 0}, {160, 56});
  Picture(tag, "rounded", {0.95f, 0.25f, 0.45f, 1});
  Term(tag, "SPECIAL", 28);
  tag.SetActive(false);
  view.offerButton = &button.transform();
  // Comes after the formatter has been added under the button and offerButton has been set; a
  // search made earlier would have no formatter to find.
  view.FindTextFormatters();
  engine::Ref<GameObject> special(&tag);
  // Both Refs are used without a check. That relies on the button, the object passed to Add,
  // carrying the picture itself and having the tag as its child.
  view.showSpecialOffer.Add(button, [face, special] {
    face->color = kAccent;
    special->SetActive(true);
  });
  // Undoes exactly what the handler above sets, colour and tag; anything added to one of the two
  // has to be matched in the other.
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
  Picture(Fill(o, "Shade"), {}, ui::colors::kShade);
  GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 80}, {900, 1100});
  Picture(box, "panel", kPanel);
  Picture(Node(box, "Star", {0.5f, 1}, {0, 0}, {240, 240}), "star", kAccent);
  // Top to bottom, each in a band of its own: title, level type, the world's level marks,
  // the multiplier, the run's gems.
  s.completeTitle = &Term(Node(box, "Title", {0.5f, 1}, {0, -190}, {820, 110}), "LEVEL_COMPLETE", 62);
  // The offer hangs from the variant's title line, so moving the title moves the offer too. The
  // line's top is 255 below the box's top, and 720 more puts the offer's centre at 975; being 120
  // high it spans 915 to 1035 of the box's 1100.
  auto variant = [&](const std::string& name, const std::string& caption) {
    GameObject& v = Node(box, name, {0.5f, 1}, {0, -290}, {820, 70});
    Term(v, caption, 44, {1, 1, 1, 0.75f});
    BuildMultiplyOffer(Node(v, LevelCompletedView::kOfferViewName, {0.5f, 1}, {0, -720}, {600, 120}));
    // Hidden until the level's type picks one of the two.
    v.SetActive(false);
    return &v.transform();
  };
  // Both variants take the same place in the box, so at most one of them should be active at a
  // time.
  s.levelComplete->gemRushLevelCompleteView = variant("GemRush", "GEM_RUSH");
  s.levelComplete->obstacleLevelCompleteView = variant("Obstacles", "OBSTACLE_RUN");
  GameObject& marks = Node(box, "LevelMarks", {0.5f, 1}, {0, -400}, {800, 44});
  // A tighter gap than the row's default of 16: ten marks across 800 units come out 72.8 wide
  // instead of 65.6.
  marks.AddComponent<RowLayout>().spacing = 8.0f;
  s.completeLevelMarks = &marks.AddComponent<EndOfLevelSegmentedLevelView>();
  // Below the marks, above the run's gems, which sit above the unlock row: no band overlaps another.
  GameObject& display = Node(box, "Multiplier", {0.5f, 0.5f}, {0, 60}, {300, 130});
  s.multiplier->background = &Picture(display, "rounded", kAccent);
  s.multiplier->multiplierLabel = &Text(display, "x 1", 74);
  s.multiplier->contentRoot = &display.transform();
  s.multiplier->multiplierGradient =
      engine::Gradient::TwoColors({0.95f, 0.65f, 0.20f, 1}, {0.95f, 0.25f, 0.45f, 1});
  // Starts hidden; the multiplier component holds its transform as contentRoot and sits on the
  // panel itself, so it is not switched off along with the display.
  display.SetActive(false);
  // Measured from the box's centre, the marks span 128 to 172, the multiplier -5 to 125 and the
  // gems -155 to -15. The gaps are just 3 and 10 units, so making one band taller means moving its
  // neighbours.
  GameObject& gems = Node(box, "RunGems", {0.5f, 0.5f}, {0, -85}, {420, 140});
  Picture(gems, "rounded", {0, 0, 0, 0.3f});
  Picture(Node(gems, "Icon", {0, 0.5f}, {80, 0}, {100, 100}), "gem", kGem);
  s.completeGemLabel = &Text(Node(gems, "Amount", {0.5f, 0.5f}, {50, 0}, {260, 140}), "0", 80);
  engine::Button& next =
      IconButton(o, ScreenNames::kContinueButton, {0.5f, 0}, {0, 260}, {560, 170}, "arrow-right", kGo, "CONTINUE");
  s.levelComplete->ContinueButton = &next.transform();
  s.completeBalanceLabel = &Counter(o, "GemBalance", {1, 1}, {-190, -110}, "gem", kGem);
  // Takes both the panel and the box, so it has to follow their creation.
  s.unlocks = UnlockLayouts::Build(o, box);
  o.SetActive(false);
}

// Offered after a death: watch an ad to ride on, or let the level fail. The bar empties
// as the offer runs out.
void BuildReviveOffer(engine::UIRoot& root, Screens& s) {
  engine::UIElement& panel = Panel(root, ScreenNames::kReviveOffer);
  GameObject& o = panel.gameObject();
  s.reviveOffer = &panel;
  s.reviveOfferView = &o.AddComponent<ReviveOfferView>();
  BlurBehind(Picture(Fill(o, "Shade"), {}, ui::colors::kShade).gameObject());
  GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 60}, {860, 900});
  Picture(box, "panel", kPanel);
  Picture(Node(box, "Heart", {0.5f, 1}, {0, 0}, {220, 220}), "heart", {1.0f, 0.36f, 0.45f, 1});
  Term(Node(box, "Title", {0.5f, 1}, {0, -190}, {800, 120}), "KEEP_GOING", 84);
  Term(Node(box, "Message", {0.5f, 1}, {0, -290}, {800, 70}), "RIDE_ON_FROM_HERE", 44, {1, 1, 1, 0.75f});
  GameObject& timer = Node(box, "Countdown", {0.5f, 1}, {0, -430}, {180, 180});
  Picture(timer, "circle", kSoft);
  // The view replaces this text at its first refresh: shownSeconds_ starts at -1, which no
  // countdown value equals.
  s.reviveOfferView->secondsLeftLabel = &Text(timer, "5", 100);
  GameObject& bar = Node(box, "TimeLeft", {0.5f, 1}, {0, -550}, {640, 30});
  s.reviveOfferView->timeLeftBar = &bar.AddComponent<engine::ProgressBar>();
  // Neither this button nor the decline below gets a click handler here; they are identified by
  // their names in ScreenNames, so a renamed button has to keep using the constant.
  IconButton(box, ScreenNames::kReviveWatchButton, {0.5f, 0}, {0, 215}, {600, 170}, "ad", kGo, "REVIVE");
  GameObject& decline = Node(box, ScreenNames::kReviveDeclineButton, {0.5f, 0}, {0, 85}, {420, 90});
  Term(decline, "NO_THANKS", 46, {1, 1, 1, 0.8f});
  decline.AddComponent<engine::Button>();
  o.SetActive(false);
}

// What a revived hero waits on: it stands until the player touches the screen.
void BuildReviveReady(engine::UIRoot& root) {
  // Nothing on this panel changes while it shows, so no pointer to it goes into Screens; it is
  // reached through the root by name.
  engine::UIElement& panel = Panel(root, ScreenNames::kReviveReady);
  GameObject& o = panel.gameObject();
  GameObject& hint = Node(o, "Hint", {0.5f, 0.5f}, {0, -200}, {700, 150});
  // The pill's image takes no touches, so it does not catch the one the hero is waiting for.
  Picture(hint, "rounded", {0, 0, 0, 0.45f}).raycastTarget = false;
  Term(hint, "TOUCH_TO_RIDE_ON", 64);
  o.SetActive(false);
}

// The level is lost (a revive declined or run out, an ad closed early): ride it again or go home.
void BuildLevelFailed(engine::UIRoot& root, Screens& s) {
  engine::UIElement& panel = Panel(root, ScreenNames::kLevelFailed);
  GameObject& o = panel.gameObject();
  s.levelFailed = &panel;
  BlurBehind(Picture(Fill(o, "Shade"), {}, ui::colors::kShade).gameObject());
  GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 60}, {860, 820});
  Picture(box, "panel", kPanel);
  Term(Node(box, "Title", {0.5f, 1}, {0, -140}, {800, 130}), "LEVEL_FAILED", 90);
  // Plain text rather than a term, because it carries a level number; the label goes into Screens
  // so that the number can be filled in.
  s.failedLevelLabel = &Text(Node(box, "Level", {0.5f, 1}, {0, -250}, {800, 80}), "LEVEL 1", 52, {1, 1, 1, 0.75f});
  IconButton(box, ScreenNames::kRetryButton, {0.5f, 0}, {0, 300}, {600, 170}, "play", kGo, "RETRY");
  IconButton(box, ScreenNames::kHomeButton, {0.5f, 0}, {0, 110}, {600, 150}, "arrow-left", {0.30f, 0.38f, 0.62f, 1},
             "HOME");
  o.SetActive(false);
}

}  // namespace

// The function in the prefab runs for each cell made, so each cell gets its own image and
// handlers. The rect is left without a size because the HUD's RowLayout sets it.
engine::Prefab ScreenLayouts::ProgressCell() {
  return {"ProgressCell", [](GameObject& o) {
            o.AddComponent<engine::UIRect>();
            auto& image = Picture(o, "rounded", kSoft);
            auto& cell = o.AddComponent<SegmentedProgressCell>();
            engine::Ref<engine::Image> img(&image);
            // The Ref is used unchecked: the handler is registered with the image that it colours.
            cell.setCompleted.Add(image, [img] { img->color = kAccent; });
            cell.setNotCompleted.Add(image, [img] { img->color = kSoft; });
          }};
}

// Colours tell a level's state: accent for one already won, green for the current one and the soft
// tone for one still ahead. The handlers just recolour a single circle, so a mark can change state
// without being rebuilt.
engine::Prefab ScreenLayouts::LevelMark() {
  return {"LevelMark", [](GameObject& o) {
            o.AddComponent<engine::UIRect>();
            auto& image = Picture(o, "circle", kSoft);
            auto& mark = o.AddComponent<SegmentedLevelViewElement>();
            engine::Ref<engine::Image> img(&image);
            engine::Ref<engine::Transform> self(&o.transform());
            mark.onCompleted.Add(image, [img] { img->color = kAccent; });
            mark.onCurrent.Add(image, [img] { img->color = kGo; });
            mark.onNotCompleted.Add(image, [img] { img->color = kSoft; });
            // The level just won lights up with a pop.
            mark.onComplete.Add(image, [img, self] {
              img->color = kGo;
              if (engine::Transform* t = self.Get()) {
                // A tween still running on the mark is ended first, so that two punches do not
                // pile up on its scale.
                engine::Tweens::Kill(*t, true);
                engine::Tweens::PunchScale(*t, engine::Vector3(0.6f), 0.5f, 6, 1.0f);
              }
            });
            // A level that holds a chest key shows the key.
            mark.setKeyEnabled.Add(image, [img](bool key) { img->sprite = key ? "key" : "circle"; });
          }};
}

engine::Prefab ScreenLayouts::PauseNotification() {
  return {"PauseNotification", [](GameObject& o) {
            // Stretched over its parent, so that the shade, which fills this object, covers the
            // whole area behind the box.
            o.AddComponent<engine::UIRect>().Stretch();
            o.AddComponent<engine::UINotification>();
            BlurBehind(Picture(Fill(o, "Shade"), {}, ui::colors::kShade).gameObject());
            GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 0}, {760, 900});
            Picture(box, "panel", kPanel);
            Term(Node(box, "Title", {0.5f, 1}, {0, -130}, {700, 140}), "PAUSED", 96);
            // The pause screen's owner binds the buttons (ShowPauseMenu).
            IconButton(box, ScreenNames::kResumeButton, {0.5f, 0}, {0, 470}, {520, 170}, "play", kGo, "RESUME");
            IconButton(box, ScreenNames::kRestartButton, {0.5f, 0}, {0, 290}, {520, 140}, "arrow-left",
                       {0.30f, 0.38f, 0.62f, 1}, "RESTART");
            // Shares its name with the home button of the level-failed panel, so it has to be
            // looked up within this notification.
            IconButton(box, ScreenNames::kHomeButton, {0.5f, 0}, {0, 130}, {520, 140}, "close",
                       {0.30f, 0.38f, 0.62f, 1}, "HOME");
          }};
}

// The builders fill different members of Screens and can be reordered among themselves, but those
// for level complete and settings must both have run before the store is built.
Screens ScreenLayouts::Build(engine::UIRoot& root) {
  Screens s;
  BuildMainMenu(root, s);
  BuildHud(root, s);
  BuildLevelComplete(root, s);
  BuildReviveReady(root);
  BuildReviveOffer(root, s);
  BuildLevelFailed(root, s);
  BuildSettings(root, s);
  // Follows the pointers set by BuildLevelComplete and BuildSettings without a check; moved above
  // either of them, it would use a pointer that has not been set.
  s.store = StoreScreens::Build(s.levelComplete->gameObject(), s.settings->gameObject());
  // Takes the store that the line above returned, so the two cannot be swapped.
  StoreScreens::BuildVip(root, s.store);
  // Returned by value, but its pointers refer to components under the root and hold only as long
  // as those objects exist.
  return s;
}

}  // namespace Orvn
