/*
 * Builds the wheel and gift offer screens in code and wires their buttons to the views. Each Build
 * makes a panel under the root, puts nodes and a view component on it, hands the view the parts it
 * works with and returns pointers to the view and the gem label. Clicks reach the view through a
 * Ref that is checked at the click, and the wheel view's events come back to swap the ways out.
 * SliceTemplate and GiftPopUp are prefabs, handed to the wheel's manager and view.
 */
#include "game/flow/screens/WheelScreen.h"

#include "engine/ui/UINotification.h"
#include "game/effects/BlurMask.h"
#include "game/effects/MotionHelpers.h"
#include "game/flow/screens/ClosablePanel.h"
#include "game/flow/screens/PrizeLayout.h"
#include "game/meta/GrantGiftNotification.h"

namespace Orvn {

using engine::GameObject;
using namespace PrizeLayout;

// The icon and the empty amount are placeholders: SpinItemCell gets pointers to the tile, the
// picture and the label, so a slice can show its own prize.
engine::Prefab WheelScreen::SliceTemplate() {
  return {"Slice", [](GameObject& o) {
            o.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0, 0}, {170, 170});
            engine::Image& tile = Decor(o, "circle", PrizeLayout::kTile);
            GameObject& icon = Node(o, "Icon", {0.5f, 0.5f}, {0, 18}, {90, 90});
            engine::Image& picture = Decor(icon, "gem", kText);
            engine::Label& amount = Text(Node(o, "Amount", {0.5f, 0}, {0, 38}, {160, 50}), "", 40);
            auto& cell = o.AddComponent<SpinItemCell>();
            cell.tileImage = &tile;
            cell.iconImage = &picture;
            cell.textLabel = &amount;
            cell.radius = 230.0f;
          }};
}

// The gift inside a pop-up: tap the box (or the button) to open it.
engine::Prefab WheelScreen::GiftPopUp() {
  return {"GiftPopUp", [](GameObject& o) {
            o.AddComponent<engine::UIRect>().Stretch();
            GameObject& shade = Fill(o, "Shade");
            // Takes taps itself, so they do not fall through to what lies behind the pop-up.
            Decor(shade, {}, PrizeLayout::kShade).raycastTarget = true;
            BlurBehind(shade);
            GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 0}, {860, 980});
            Decor(box, "panel", PrizeLayout::kPanelColor);
            Text(Node(o, "Title", {0.5f, 0.5f}, {0, 380}, {800, 120}), "", 70, kAccent);
            GameObject& gift = Node(box, "GiftBox", {0.5f, 0.5f}, {0, 60}, {320, 320});
            Decor(gift, "gift", {0.95f, 0.45f, 0.65f, 1}).raycastTarget = true;
            // On the same spot as the gift box, so the prize can appear where the box was.
            GameObject& prize = RewardTile(box, "Prize", {0.5f, 0.5f}, {0, 60}, 340);
            GameObject& flash = Node(box, "OpenEffect", {0.5f, 0.5f}, {0, 60}, {420, 420});
            Decor(flash, "rays", {1, 0.9f, 0.4f, 0.45f});
            flash.AddComponent<DAX_Rotator>().AngularSpeed = 45.0f;
            Confetti(flash, true);
            GameObject& buttons = Node(box, "Buttons", {0.5f, 0}, {0, 150}, {600, 170});
            auto& n = o.AddComponent<engine::UINotification>();
            auto& grant = o.AddComponent<GrantGiftNotification>();
            grant.giftView = &gift;
            grant.giftRewardCell = prize.GetComponent<RewardCell>();
            grant.giftOpenEffect = &flash;
            grant.buttons = &buttons;
            engine::Ref<GrantGiftNotification> self(&grant);
            auto open = [self] {
              if (GrantGiftNotification* g = self.Get()) g->OpenGiftButtonClicked();
            };
            CaptionButton(buttons, "OpenGiftPopUpButton", {0.5f, 0.5f}, {0, 0}, {520, 160}, "gift", kGo, "OPEN")
                .onClick.Add(open);
            gift.AddComponent<engine::Button>().onClick.Add(open);
            // Has the same anchor and offset as the Buttons node, so the two must not show
            // together. GrantGiftNotification is given both, as buttons and continueButton.
            engine::Button& close =
                CaptionButton(box, "CloseButton", {0.5f, 0}, {0, 150}, {460, 150}, "check", kGo, "NICE");
            grant.continueButton = &close.transform();
            engine::Ref<engine::UINotification> popUp(&n);
            close.onClick.Add([popUp] {
              if (engine::UINotification* p = popUp.Get()) p->Close();
            });
            // Closable once opened (the way out shows then), not before.
            MakeClosable(o, {&close}, &shade);
          }};
}

// The returned pointers lead into the panel's tree, which the caller does not own: they hold only
// while that tree lives.
WheelScreen WheelScreen::Build(engine::UIRoot& root) {
  WheelScreen s;
  engine::UIElement& panel = ShadedPanel(root, WheelOfFortuneView::kName, true);
  panel.category = WheelOfFortuneView::kCategory;
  GameObject& o = panel.gameObject();
  Words(Node(o, "Title", {0.5f, 1}, {0, -260}, {1000, 130}), "WHEEL_OF_FORTUNE", 84, kAccent);
  s.gemLabel = &Balance(o, "WheelGemBalance", {1, 1}, {-190, -110}, "gem", kGem);

  // A spinner of light behind the wheel: 3 x 10 degrees a second.
  GameObject& rays = Node(o, "WheelRays", {0.5f, 0.5f}, {0, 120}, {1060, 1060});
  Decor(rays, "rays", {1.0f, 0.85f, 0.35f, 0.30f});
  rays.AddComponent<AxeRotate>().rotateSpeed = 3;
  GameObject& disc = Node(o, "Wheel", {0.5f, 0.5f}, {0, 120}, {760, 760});
  Decor(disc, "circle", {0.22f, 0.27f, 0.50f, 1});
  Decor(Node(disc, "Hub", {0.5f, 0.5f}, {0, 0}, {150, 150}), "star", kAccent);
  // Kept beside Slices, not inside it: the manager's wheel is the transform of Slices, while the
  // view's generated parts go under this node.
  GameObject& generated = Node(disc, "Generated", {0.5f, 0.5f}, {0, 0}, {760, 760});
  GameObject& slices = Node(disc, "Slices", {0.5f, 0.5f}, {0, 0}, {760, 760});
  // A child of the panel, not of the disc. The disc is 760 high and centred at 120, so its top
  // edge is at 120 + 380 = 500, and the pointer, centred at 510, sits on the rim.
  GameObject& pointer = Node(o, "Pointer", {0.5f, 0.5f}, {0, 510}, {70, 70});
  Decor(pointer, "circle", {0.95f, 0.30f, 0.30f, 1});

  auto& sliceView = slices.AddComponent<SpinWheelView>();
  sliceView.autoGenerateParent = &generated;
  sliceView.pinRadius = 345.0f;
  sliceView.spaceColor = kAccent;
  auto& manager = disc.AddComponent<SpinWheelManager>();
  manager.view = &sliceView;
  manager.itemCellPrefab = SliceTemplate();
  manager.wheel = &slices.transform();
  manager.handle = &pointer.transform();
  manager.happyParticle = &Confetti(o, false);

  GameObject& buttons = Node(o, "SpinButtons", {0.5f, 0}, {0, 420}, {700, 180});
  auto& wheel = o.AddComponent<WheelOfFortuneView>();
  wheel.spinWheel = &manager;
  wheel.spinButtonsRoot = &buttons;
  GameObject& spinsLeft = Node(o, "SpinsLeft", {0.5f, 1}, {0, -370}, {420, 80});
  Decor(spinsLeft, "rounded", {0, 0, 0, 0.35f});
  Words(Node(spinsLeft, "Caption", {0, 0.5f}, {150, 0}, {280, 80}), "SPINS_LEFT", 40, {1, 1, 1, 0.75f});
  wheel.spinsLeftLabel = &Text(Node(spinsLeft, "SpinsLeftCount", {1, 0.5f}, {-60, 0}, {100, 80}), "", 48, kAccent);
  // The order is the index into wheel.spinButtons: 0 the free spin, 1 the spin for an ad, 2 the
  // spin again. Entry 0 gets the play icon and the others the ad icon, so reordering changes both.
  const std::pair<const char*, const char*> kinds[] = {
      {"FreeSpinButton", "FREE_SPIN"}, {"SpinForAdButton", "SPIN"}, {"SpinAgainButton", "SPIN_AGAIN"}};
  engine::Ref<WheelOfFortuneView> self(&wheel);
  for (size_t i = 0; i < 3; ++i) {
    // All three have the same place and size, so no two may show together. SpinButtonClicked takes
    // no argument: the view has to know by itself which kind of spin is due.
    engine::Button& b = CaptionButton(buttons, kinds[i].first, {0.5f, 0.5f}, {0, 0}, {600, 170},
                                      i == 0 ? "play" : "ad", kGo, kinds[i].second);
    b.onClick.Add([self] {
      if (WheelOfFortuneView* v = self.Get()) v->SpinButtonClicked();
    });
    wheel.spinButtons[i] = &b.gameObject();
  }
  engine::Button& noThanks =
      CaptionButton(o, "WheelNoThanksButton", {0.5f, 0}, {0, 250}, {380, 120}, "arrow-left", kDim, "LATER");
  engine::Button& done =
      CaptionButton(o, "WheelContinueButton", {0.5f, 0}, {0, 420}, {600, 170}, "arrow-right", kGo, "CONTINUE");
  // Hidden at first, because it lies where the spin buttons are: both are placed 420 above the
  // bottom edge.
  done.gameObject().SetActive(false);
  engine::Ref<GameObject> doneObject(&done.gameObject());
  engine::Ref<GameObject> noThanksObject(&noThanks.gameObject());
  // Out of spins: only the way on is left.
  wheel.onRanOutOfSpins.Add(o, [doneObject, noThanksObject] {
    doneObject->SetActive(true);
    noThanksObject->SetActive(false);
  });
  // The panel is built once but can show again, so a new showing has to undo the swap made when
  // the spins ran out; else CONTINUE would still lie over the spin buttons.
  wheel.onShowStart.Add(o, [doneObject, noThanksObject] {
    doneObject->SetActive(false);
    noThanksObject->SetActive(true);
  });
  auto leave = [self] {
    if (WheelOfFortuneView* v = self.Get()) v->Hide();
  };
  // The busy test comes before both calls, so a tap during a spin neither declines nor hides.
  // Otherwise the view hears of the refusal first and is hidden after.
  noThanks.onClick.Add([self, leave] {
    if (WheelOfFortuneView* v = self.Get()) {
      if (v->IsBusy()) return;  // not while the wheel turns or pays
      v->NoThanksButtonClicked();
    }
    leave();
  });
  done.onClick.Add(leave);
  MakeClosable(o, {&noThanks, &done});
  wheel.characterUnlockedNotificationPrefab = RewardPopUp("HeroUnlockedPopUp");
  wheel.giftGrantedNotificationPrefab = GiftPopUp();
  s.wheel = &wheel;
  return s;
}

// Built like the wheel's screen, but here the gift is opened on the panel itself, and
// GiftOfferView gets pointers to the parts it shows in turn.
GiftOfferScreen GiftOfferScreen::Build(engine::UIRoot& root) {
  GiftOfferScreen s;
  engine::UIElement& panel = ShadedPanel(root, GiftOfferView::kName);
  panel.category = GiftOfferView::kCategory;
  // Its first child is passed to MakeClosable below as the area beside the box, so nothing may be
  // put ahead of what ShadedPanel creates there.
  GameObject& o = panel.gameObject();
  s.gemLabel = &Balance(o, "GiftGemBalance", {1, 1}, {-190, -110}, "gem", kGem);
  GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 60}, {900, 1150});
  Decor(box, "panel", PrizeLayout::kPanelColor);
  Words(Node(box, "Title", {0.5f, 1}, {0, -110}, {840, 120}), "A_GIFT_FOR_YOU", 76, kAccent);
  Words(Node(box, "Subtitle", {0.5f, 1}, {0, -200}, {840, 70}), "WATCH_TO_OPEN", 42, {1, 1, 1, 0.7f});
  GameObject& gift = Node(box, "GiftBox", {0.5f, 0.5f}, {0, 80}, {360, 360});
  Decor(gift, "gift", {0.95f, 0.45f, 0.65f, 1}).raycastTarget = true;
  GameObject& prize = RewardTile(box, "Prize", {0.5f, 0.5f}, {0, 80}, 360);
  GameObject& flash = Node(box, "OpenEffect", {0.5f, 0.5f}, {0, 80}, {460, 460});
  Decor(flash, "rays", {1, 0.9f, 0.4f, 0.45f});
  flash.AddComponent<DAX_Rotator>().AngularSpeed = 45.0f;
  Confetti(flash, true);
  // Holds both OPEN and LATER, so switching off this one node takes away both; CONTINUE is outside
  // it, in the box.
  GameObject& buttons = Node(box, "Buttons", {0.5f, 0}, {0, 260}, {700, 300});
  GameObject& nothing = Node(box, "NothingInside", {0.5f, 0}, {0, 330}, {800, 80});
  Words(nothing, "NOTHING_TO_GIVE", 44);
  auto& offer = o.AddComponent<GiftOfferView>();
  offer.giftView = &gift;
  offer.giftRewardCell = prize.GetComponent<RewardCell>();
  offer.giftOpenEffect = &flash;
  offer.buttons = &buttons;
  offer.nothingView = &nothing;
  engine::Ref<GiftOfferView> self(&offer);
  CaptionButton(buttons, "OpenGiftButton", {0.5f, 1}, {0, -85}, {600, 170}, "ad", kGo, "OPEN").onClick.Add([self] {
    if (GiftOfferView* v = self.Get()) v->OnOpenGiftButtonClicked();
  });
  // Unlike in the pop-up, the gift has its own entry in the view, apart from the button's.
  gift.AddComponent<engine::Button>().onClick.Add([self] {
    if (GiftOfferView* v = self.Get()) v->OnGiftClicked();
  });
  // Shared by LATER and CONTINUE: while the gift is opening a tap does nothing, so the view is not
  // hidden halfway.
  auto leave = [self] {
    if (GiftOfferView* v = self.Get(); v && !v->IsOpening()) v->Hide();
  };
  engine::Button& noThanks =
      CaptionButton(buttons, "GiftNoThanksButton", {0.5f, 0}, {0, 20}, {380, 110}, "arrow-left", kDim, "LATER");
  noThanks.onClick.Add(leave);
  engine::Button& go = CaptionButton(box, "GiftContinueButton", {0.5f, 0}, {0, 150}, {560, 160}, "arrow-right", kGo,
                                     "CONTINUE");
  go.onClick.Add(leave);
  offer.continueButton = &go.transform();
  // LATER before it is opened, CONTINUE after; a tap beside the box is either.
  MakeClosable(o, {&noThanks, &go}, &o.transform().children().front()->gameObject());
  s.offer = &offer;
  return s;
}

}  // namespace Orvn
