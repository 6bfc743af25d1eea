/*
 * Builds the puzzle panel, the pop-up for an unlocked item and the menu badge of the gift event,
 * and wires the order in which the panel finishes. A revealed piece opens the present and, while
 * pieces remain, starts the close timer. When the puzzle is complete the picture is punched first,
 * the reveal is told the animation is over, and only the later rewards callback starts the timer.
 * Closing through the timer or the continue button swaps the piece count back in for the next
 * showing. The badge takes its values from shared variables looked up by name.
 */
#include "game/flow/screens/JigsawScreen.h"

#include "game/effects/MaterialFloatPropertySetter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UINotification.h"
#include "engine/ui/UIRect.h"
#include "game/core/NormalizeValue.h"
#include "game/core/SharedVariables.h"
#include "game/flow/screens/ClosablePanel.h"
#include "game/flow/screens/UiParts.h"
#include "game/flow/screens/VDEventBadge.h"

namespace Orvn {
namespace {

using ui::Decor;
using ui::Node;
using namespace ui::colors;
using ui::Fill;
using ui::Text;
using ui::Words;

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kPanelColor{0.30f, 0.12f, 0.30f, 0.97f};
const Color kCover{0.52f, 0.22f, 0.58f, 1.0f};
// The cover's own colour at zero alpha, so uncovering a piece changes its opacity and not its hue.
const Color kUncovered{0.52f, 0.22f, 0.58f, 0.0f};
const Color kFrame{1.0f, 1.0f, 1.0f, 0.10f};
const Color kHeart{1.0f, 0.36f, 0.45f, 1.0f};
constexpr int kColumns = 3;
constexpr float kPiece = 230.0f;
// Seconds the new piece stays in view, and the finished picture with its prizes.
constexpr float kShowPieceFor = 2.5f;
constexpr float kShowPictureFor = 2.5f;
// An unlocked item's notice closes by itself after a while, so nobody is held there.
constexpr float kShowItemFor = 4.0f;

// Binds to the registered variable of that name, so later changes to it are seen; without one the
// reference holds the fixed fallback. BoolVariable and IntVariable are picked for bool and int,
// and every other type gets FloatVariable, so T must be one of those three.
template <typename T>
BaseReference<T> Shared(const engine::AssetRegistry& registry, const char* name, T fallback) {
  using V = std::conditional_t<std::is_same_v<T, bool>, BoolVariable,
                               std::conditional_t<std::is_same_v<T, int>, IntVariable, FloatVariable>>;
  if (auto* v = registry.Find<V>(name)) return BaseReference<T>(*v);
  return BaseReference<T>(fallback);
}

// The pieces in rows of three over the picture, each named by its gift's piece.
void BuildPieces(GameObject& box, const VDEvent& event, JigsawReveal& reveal) {
  const VDGiftCollection* gifts = event.gifts.Get();
  const int count = gifts ? static_cast<int>(gifts->Count()) : 0;
  // Rounds up to whole rows: 7 gifts give (7 + 2) / 3 = 3 rows, and no gifts give 0.
  const int rows = (count + kColumns - 1) / kColumns;
  GameObject& area = Node(box, "Picture", {0.5f, 0.5f}, {0, 60}, {kPiece * kColumns + 20, kPiece * rows + 20});
  Decor(area, "rounded", kFrame);
  // The picture is a square fitted to the shorter side: 6 pieces make 690 by 460, so it measures
  // 437.
  const float side = std::min(kPiece * kColumns, kPiece * rows) * 0.95f;
  Decor(Node(area, "Whole", {0.5f, 0.5f}, {0, 0}, {side, side}), event.picture, event.pictureColor);
  for (int i = 0; i < count; ++i) {
    const int column = i % kColumns, row = i / kColumns;
    // Offsets from the centre of the grid, with y growing upwards: in a 3 by 3 grid the first
    // piece lands at (-230, 230) and the fifth at (0, 0).
    const Vector2 at{(column - (kColumns - 1) * 0.5f) * kPiece, ((rows - 1) * 0.5f - row) * kPiece};
    GameObject& piece = Node(area, fmt::format("Piece{}", i + 1), {0.5f, 0.5f}, at, {kPiece - 6, kPiece - 6});
    auto& cell = piece.AddComponent<JigsawCell>();
    cell.jigsawImage = &Decor(piece, "rounded", kCover);
    cell.hiddenColor = kCover;
    cell.revealedColor = kUncovered;
    cell.SetSprite((*gifts)[static_cast<size_t>(i)].PuzzlePiece());
    reveal.pieces.emplace_back(&cell);
  }
}

}  // namespace

engine::Prefab JigsawScreen::UnlockNotification() {
  return {"UnlockNotification", [](GameObject& o) {
            o.AddComponent<engine::UIRect>().Stretch();
            auto& n = o.AddComponent<engine::UINotification>();
            GameObject& shade = Fill(o, "Shade");
            Decor(shade, {}, kShade).raycastTarget = true;
            GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 0}, {760, 760});
            Decor(box, "panel", kPanelColor);
            Decor(Node(box, "Glow", {0.5f, 0.5f}, {0, 60}, {260, 260}), "circle", {1, 1, 1, 0.12f});
            Decor(Node(box, "Item", {0.5f, 0.5f}, {0, 60}, {200, 200}), "star", kHeart);
            // The notification writes its title and message into these (children of its own).
            Words(Node(o, "Title", {0.5f, 0.5f}, {0, 270}, {700, 120}), "UNLOCKED", 84, kAccent);
            Text(Node(o, "Message", {0.5f, 0.5f}, {0, -125}, {700, 80}), "", 50);
            GameObject& ok = Node(box, kUnlockedOkButton, {0.5f, 0}, {0, 110}, {420, 150});
            auto& image = ok.AddComponent<engine::Image>();
            image.sprite = "button";
            image.color = kGo;
            Words(Node(ok, "Caption", {0.5f, 0.5f}, {0, 0}, {380, 150}), "OK", 60);
            engine::Button& close = ok.AddComponent<engine::Button>();
            engine::Ref<engine::UINotification> open(&n);
            close.onClick.Add([open] {
              if (open) open->Close();
            });
            // OK is the way out, so a tap on the shade presses it and runs the same close as a tap
            // on the button.
            MakeClosable(o, {&close}, &shade);
          }};
}

JigsawScreen JigsawScreen::Build(engine::UIRoot& root, VDEvent* event, const engine::AssetRegistry& registry) {
  JigsawScreen s;
  // Without an event or its gifts nothing is built and the result keeps its default fields, so a
  // caller has to be ready for a screen without a panel.
  if (!event || !event->gifts) return s;
  GameObject& o = Fill(root.gameObject(), kPanel);
  o.SetActive(false);
  s.panel = &o.AddComponent<engine::UIElement>();
  s.panel->category = "Screens";
  GameObject& shade = Fill(o, "Shade");
  Decor(shade, {}, kShade).raycastTarget = true;
  GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 20}, {940, 1300});
  Decor(box, "panel", kPanelColor);
  GameObject& gift = Node(box, "Present", {0.5f, 1}, {0, 20}, {200, 200});
  Decor(gift, "gift", kHeart);
  s.present = &gift.AddComponent<JigsawPresentRepresentation>();
  Words(Node(box, "Title", {0.5f, 1}, {0, -170}, {880, 110}), "VALENTINES_PUZZLE", 74);
  Words(Node(box, "Subtitle", {0.5f, 1}, {0, -250}, {880, 60}), "NEW_PIECE", 42, {1, 1, 1, 0.7f});

  auto& reveal = box.AddComponent<JigsawReveal>();
  reveal.gifts = event->gifts;
  reveal.currentGiftIndex = event->currentGiftIndex;
  reveal.unlocks = event->unlocks;
  reveal.unlockNotificationPrefab = UnlockNotification();
  reveal.unlockNotificationSeconds = kShowItemFor;
  if (auto* start = registry.Find<UDateTimeVariable>("VdEventStartDate"))
    reveal.eventStartDate = BaseReference<UDateTime>(*start);
  BuildPieces(box, *event, reveal);
  s.reveal = &reveal;

  GameObject& left = Node(box, "PiecesLeft", {0.5f, 0}, {0, 370}, {880, 70});
  engine::Label& count = Text(Node(left, "PiecesRemaining", {0.5f, 0.5f}, {-170, 0}, {120, 70}), "0", 52, kAccent);
  count.alignment = engine::TextAlignment::Right;
  Words(Node(left, "Caption", {0.5f, 0.5f}, {90, 0}, {400, 70}), "PIECES_LEFT", 44);
  reveal.jigsawPiecesRemainingText = &count;

  // It takes nearly the same spot as the piece count, 340 against 370 from the bottom, so only one
  // of the two is shown at a time.
  GameObject& complete = Node(box, "Complete", {0.5f, 0}, {0, 340}, {880, 130});
  complete.SetActive(false);
  Decor(complete, "rounded", {0, 0, 0, 0.35f});
  Words(Node(complete, "Title", {0.5f, 1}, {0, -5}, {860, 70}), "UNLOCKED", 56, kAccent);
  s.unlockedLabel = &Text(Node(complete, "UnlockedItems", {0.5f, 0}, {0, 5}, {860, 60}), "", 40);

  GameObject& go = Node(box, kContinueButton, {0.5f, 0}, {0, 140}, {520, 170});
  auto& goImage = go.AddComponent<engine::Image>();
  goImage.sprite = "button";
  goImage.color = kGo;
  Words(Node(go, "Caption", {0.5f, 0.5f}, {0, 0}, {440, 170}), "CONTINUE", 60);
  // The continue button is the only way given, so Escape and a tap on the shade press it and run
  // its listeners, the reset below included.
  MakeClosable(o, {&go.AddComponent<engine::Button>()}, &shade);

  GameObject& timer = o.scene().CreateObject(kCloseTimer, &o.transform());
  timer.SetActive(false);
  s.closeTimer = &timer.AddComponent<DelayCall>();
  s.closeTimer->delay = BaseReference<float>(kShowPieceFor);
  engine::Ref<GameObject> timerObject(&timer);
  engine::Ref<DelayCall> closing(s.closeTimer);
  // The caller picks the wait. The delay is set before the object is switched on, and switching it
  // off first restarts a wait that was already running, since activating an active object would
  // change nothing.
  auto startTimer = [timerObject, closing](float seconds) {
    if (!timerObject || !closing) return;
    closing->delay = BaseReference<float>(seconds);
    timerObject->SetActive(false);
    timerObject->SetActive(true);
  };
  s.closeTimer->onExecute.Add(timer, [timerObject] { timerObject->SetActive(false); });
  engine::Ref<JigsawReveal> self(&reveal);

  // A piece revealed: the panel stays a moment; the finished picture shows what it unlocked.
  engine::Ref<GameObject> left_(&left), complete_(&complete);
  engine::Ref<JigsawPresentRepresentation> present(s.present);
  engine::Ref<engine::Label> names(s.unlockedLabel);
  reveal.onRevealComplete.Add(box, [self, startTimer, present] {
    if (present) present->IsOpened();
    // The last piece waits for its prizes to be announced instead.
    const VDGiftCollection* all = self ? self->gifts.Get() : nullptr;
    // The index is read after the reveal: with 9 gifts, 8 starts the timer and 9 does not.
    // Starting it on 9 could cut off the unlocked items, whose own callback starts the timer.
    if (all && self->currentGiftIndex.Value() < static_cast<int>(all->Count())) startTimer(kShowPieceFor);
  });
  s.present->openAnimationFinished.Add(gift, [present] {
    if (present) engine::Tweens::PunchScale(present->transform(), engine::Vector3(0.25f), 0.4f, 8, 1.0f);
  });
  reveal.onPuzzleComplete.Add(box, [self, left_, complete_] {
    if (left_) left_->SetActive(false);
    if (complete_) complete_->SetActive(true);
    if (!self) return;
    // With no tween manager there is no animation whose end could be reported, so the reveal is
    // told at once instead of being left waiting.
    if (engine::Tweens::Manager()) {
      engine::Tweens::PunchScale(self->transform(), engine::Vector3(0.08f), 0.6f, 6, 1.0f).OnComplete([self] {
        if (self) self->PuzzleCompletedAnimationCompleted();
      });
    } else {
      self->PuzzleCompletedAnimationCompleted();
    }
  });
  reveal.onRewardsGranted.Add(box, [self, names, startTimer] {
    if (!self || !names) return;
    std::vector<std::string> titles;
    for (const engine::Ref<ShopItemCollection>& ref : self->unlocks)
      if (const ShopItemCollection* items = ref.Get())
        for (const std::string& key : items->shopItemKeys) titles.push_back(JigsawReveal::ItemTitle(key));
    names->text = fmt::format("{}", fmt::join(titles, ", "));
    startTimer(kShowPictureFor);
  });
  // Closing leaves the next showing with the count of pieces, not this one's prizes.
  auto reset = [left_, complete_] {
    if (left_) left_->SetActive(true);
    if (complete_) complete_->SetActive(false);
  };
  s.closeTimer->onExecute.Add(timer, reset);
  // Both exits need the reset: the timer can close the panel without a click, and a click can
  // close it before the timer runs.
  go.GetComponent<engine::Button>()->onClick.Add(reset);
  return s;
}

void JigsawScreen::BuildMenuBadge(engine::UIRoot& root, const engine::AssetRegistry& registry) {
  engine::UIElement* menu = root.FindElement("MainMenu");
  if (!menu) return;
  // Under the daily gift's countdown, clear of the key balance on the right.
  GameObject& holder = Node(menu->gameObject(), "VDEventBadge", {0.5f, 1}, {-20, -210}, {420, 80});
  GameObject& body = Fill(holder, "Body");
  Decor(body, "rounded", {0.55f, 0.1f, 0.3f, 0.45f});
  // The heart glows brighter as the next gift fills.
  engine::Material& glowMaterial = engine::MaterialLibrary::Instance().Get("EventBadgeGlow");
  Decor(Node(body, "Glow", {0, 0.5f}, {45, 0}, {130, 130}), "glow", kHeart).material = &glowMaterial;
  auto& glow = holder.AddComponent<MaterialFloatPropertySetter>();
  glow.material = &glowMaterial;
  glow.colorPropertyName = "_Intensity";
  glow.animate = true;
  glow.animationDuration = 0.6f;
  glow.targetValueOffset = 0.15f;
  glow.targetValue = registry.Find<FloatVariable>("VdCurrentGiftProgress");
  Decor(Node(body, "Icon", {0, 0.5f}, {45, 0}, {56, 56}), "heart", kHeart);
  auto& badge = holder.AddComponent<VDEventBadge>();
  badge.label = &Text(Node(body, "Text", {0.5f, 0.5f}, {30, 0}, {350, 80}), "", 30);
  badge.body = &body;
  // Each value falls back to one that means nothing is going on: event inactive, 0 days, 0 hearts,
  // price 0.
  badge.eventActive = Shared<bool>(registry, "VdEventHasBeenActivated", false);
  badge.daysRemaining = Shared<int>(registry, "VdEventDaysRemaining", 0);
  badge.hearts = Shared<float>(registry, "HeartsBalance", 0.0f);
  badge.giftPrice = Shared<float>(registry, "VdCurrentGiftPrice", 0.0f);
  // The next gift fills as hearts come in: the hearts over the gift's price, on every write
  // of either (more than the price shows full).
  GameObject& track = Node(body, "GiftBar", {0.5f, 0}, {30, 12}, {300, 10});
  Decor(track, "rounded", {0, 0, 0, 0.4f}).raycastTarget = false;
  engine::Image& fill = Decor(Fill(track, "Fill"), "rounded", kHeart);
  fill.raycastTarget = false;
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.SetFillAmount(0.0f);
  auto& ratio = holder.AddComponent<NormalizeValue>();
  ratio.SetEnabled(false);  // it listens once it knows its values
  ratio.valueA = badge.hearts;
  ratio.valueB = badge.giftPrice;
  engine::Ref<engine::Image> filled(&fill);
  ratio.outValue.Add([filled](const float& share) {
    if (engine::Image* f = filled.Get()) f->SetFillAmount(share);
  });
  // Enabled last, after both values and the listener are in place, so its first result already
  // reaches the bar.
  ratio.SetEnabled(true);
  // Only with a place to store when the notice was last shown does the badge get a notice to show.
  if (auto* shown = registry.Find<UDateTimeVariable>("VdEventNotificationLastShown")) {
    badge.noticeLastShown = BaseReference<UDateTime>(*shown);
    badge.noticePrefab = VDEventBadge::Notice();
  }
  // Hidden at first, while the holder with the badge component stays active, so the badge can
  // still run and bring the body up.
  body.SetActive(false);
}

}  // namespace Orvn
