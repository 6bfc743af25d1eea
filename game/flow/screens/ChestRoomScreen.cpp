/*
 * Builds the chest room in code: the panel with its best prize, balances and row of chests, and
 * the prefabs for a chest cell and the pop-ups. Build creates the widgets first, then connects
 * them to the view on the chest row and the controller on the panel. From there button presses go
 * to the view, the controller, a cell or a pop-up, which hold the behaviour. Handlers capture a
 * Ref and check it on each press, so a press after the component is gone does nothing.
 */
#include "game/flow/screens/ChestRoomScreen.h"

#include "engine/ui/UINotification.h"
#include "game/effects/BlurMask.h"
#include "game/effects/MotionHelpers.h"
#include "game/flow/screens/ClosablePanel.h"
#include "game/flow/screens/PrizeLayout.h"
#include "game/flow/screens/RowLayout.h"
#include "game/meta/AdForKeysPopUp.h"

namespace Orvn {

using engine::GameObject;
using namespace PrizeLayout;

// The function inside the prefab builds one cell on the object it is given, so each cell gets its
// own looks, prize and button handler.
engine::Prefab ChestRoomScreen::ChestCellTemplate() {
  return {"Chest", [](GameObject& o) {
            o.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0, 0}, {180, 230});
            // The background is the cell's touch area, so a tap anywhere on the tile can reach the
            // button added below.
            Decor(o, "rounded", kTile).raycastTarget = true;
            GameObject& closed = Node(o, "Closed", {0.5f, 0.5f}, {0, 10}, {150, 150});
            Decor(closed, "chest", kAccent);
            GameObject& open = Node(o, "Open", {0.5f, 0.5f}, {0, -60}, {110, 70});
            Decor(open, "chest", {0.55f, 0.42f, 0.20f, 1});
            GameObject& prize = RewardTile(o, "Prize", {0.5f, 0.5f}, {0, 30}, 170, false);
            auto& cell = o.AddComponent<ChestCell>();
            cell.closedLook = &closed;
            cell.openLook = &open;
            cell.rewardCell = prize.GetComponent<RewardCell>();
            // A new cell shows only its closed look. The cell was given its references above, so
            // it can still reach the two hidden objects to open the chest later.
            open.SetActive(false);
            prize.SetActive(false);
            engine::Ref<ChestCell> self(&cell);
            o.AddComponent<engine::Button>().onClick.Add([self] {
              if (ChestCell* c = self.Get()) c->OnSelected();
            });
          }};
}

// Offers keys for watching an ad when the player has run out. The ad button goes to
// AdForKeysPopUp, while the later button closes the UINotification on the same object.
engine::Prefab ChestRoomScreen::BuyKeysPopUp() {
  return {"BuyKeysPopUp", [](GameObject& o) {
            o.AddComponent<engine::UIRect>().Stretch();
            GameObject& shade = Fill(o, "Shade");
            // The shade takes touches, which keeps them from the chest room behind the pop-up; it
            // is also handed to MakeClosable below.
            Decor(shade, {}, kShade).raycastTarget = true;
            BlurBehind(shade);
            GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 0}, {820, 760});
            Decor(box, "panel", kPanelColor);
            Text(Node(o, "Title", {0.5f, 0.5f}, {0, 270}, {760, 120}), "", 72, kAccent);
            Decor(Node(box, "Keys", {0.5f, 0.5f}, {0, 90}, {200, 200}), "key", kAccent);
            Words(Node(box, "Message", {0.5f, 0.5f}, {0, -60}, {760, 80}), "OUT_OF_KEYS", 40);
            auto& n = o.AddComponent<engine::UINotification>();
            auto& offer = o.AddComponent<AdForKeysPopUp>();
            engine::Ref<AdForKeysPopUp> self(&offer);
            CaptionButton(box, "WatchAdForKeysPopUpButton", {0.5f, 0}, {0, 260}, {560, 160}, "ad", kGo, "GET_KEYS")
                .onClick.Add([self] {
                  if (AdForKeysPopUp* p = self.Get()) p->OnWatchAdForKeysButtonClicked();
                });
            engine::Ref<engine::UINotification> popUp(&n);
            engine::Button& later =
                CaptionButton(box, "CloseBuyKeysButton", {0.5f, 0}, {0, 100}, {400, 120}, "close", kDim, "LATER");
            later.onClick.Add([popUp] {
              if (engine::UINotification* p = popUp.Get()) p->Close();
            });
            MakeClosable(o, {&later}, &shade);
          }};
}

// Returns handles to the parts that others need to update or drive. The objects themselves belong
// to the scene under the panel, so the handles are of use only while the panel exists.
ChestRoomScreen ChestRoomScreen::Build(engine::UIRoot& root) {
  ChestRoomScreen s;
  engine::UIElement& panel = ShadedPanel(root, ChestRoomView::kName, true);
  GameObject& o = panel.gameObject();
  Words(Node(o, "Title", {0.5f, 1}, {0, -260}, {1000, 130}), "CHEST_ROOM", 96, kAccent);
  Words(Node(o, "BestPrizeCaption", {0.5f, 1}, {0, -370}, {900, 70}), "BEST_PRIZE", 44, {1, 1, 1, 0.7f});
  // Light rays turn slowly behind the best prize.
  GameObject& rays = Node(o, "BestPrizeRays", {0.5f, 1}, {0, -560}, {560, 560});
  Decor(rays, "rays", {1.0f, 0.85f, 0.35f, 0.45f});
  rays.AddComponent<DAX_Rotator>().AngularSpeed = 24.0f;
  GameObject& best = RewardTile(o, "BestPrize", {0.5f, 1}, {0, -560}, 300);
  // The balances come before the view because the view is given the transform of the gem label.
  s.gemLabel = &Balance(o, "ChestRoomGemBalance", {1, 1}, {-190, -110}, "gem", kGem);
  s.keysLabel = &Balance(o, "ChestRoomKeyBalance", {0, 1}, {190, -110}, "key", kAccent);

  GameObject& row = Node(o, "Chests", {0.5f, 0.5f}, {0, -60}, {1040, 240});
  // Five cells of 180 with four gaps of 26 take 900 + 104 = 1004, which fits the row's width of
  // 1040; a sixth would not.
  row.AddComponent<RowLayout>().spacing = 26.0f;
  auto& view = row.AddComponent<ChestRoomView>();
  view.uiElement = &panel;
  view.bestRewardCell = best.GetComponent<RewardCell>();
  view.gemCurrencyUi = &s.gemLabel->transform();

  // The three panels below the chests; one shows at a time.
  GameObject& tracker = Node(o, "KeyTracker", {0.5f, 0}, {0, 560}, {800, 140});
  Decor(tracker, "rounded", {0, 0, 0, 0.35f});
  Decor(Node(tracker, "Icon", {0, 0.5f}, {90, 0}, {90, 90}), "key", kAccent);
  s.trackerLabel = &Words(Node(tracker, "Text", {0.5f, 0.5f}, {40, 0}, {640, 140}), "TAP_A_CHEST", 44);
  GameObject& offer = Node(o, "AdForKeysOffer", {0.5f, 0}, {0, 560}, {800, 300});
  Words(Node(offer, "Text", {0.5f, 1}, {0, -40}, {800, 80}), "NO_KEYS_LEFT", 48);
  engine::Ref<ChestRoomView> viewRef(&view);
  engine::Button& getKeys =
      CaptionButton(offer, "WatchAdForKeysButton", {0.5f, 0}, {0, 80}, {600, 160}, "ad", kGo, "GET_X_KEYS");
  // Keeps the localized caption of the ad button within reach, since its term has a number to fill
  // in. Without a child named Caption the handle keeps its initial value.
  if (engine::Transform* caption = getKeys.transform().Find("Caption"))
    s.keysPerAdWords = caption->gameObject().GetComponent<LocalizedText>();
  getKeys.onClick.Add([viewRef] {
        if (ChestRoomView* v = viewRef.Get()) v->OnAdForKeysButtonPressed();
      });
  GameObject& next = Node(o, "ContinueView", {0.5f, 0}, {0, 560}, {800, 200});
  engine::Button& go = CaptionButton(next, "ChestRoomContinueButton", {0.5f, 0.5f}, {0, 0}, {600, 170}, "arrow-right",
                                     kGo, "CONTINUE");
  view.adForKeysOffer = &offer;
  view.keyTrackerView = &tracker;
  view.continueView = &next;
  // All three start hidden, and the view was given them just above to switch between. They share
  // the same anchor and the offset of 560, so two shown together would overlap.
  tracker.SetActive(false);
  offer.SetActive(false);
  next.SetActive(false);
  engine::Button& close =
      CaptionButton(o, "CloseChestRoomButton", {0.5f, 0}, {0, 260}, {360, 120}, "arrow-left", kDim, "BACK");

  auto& controller = o.AddComponent<ChestRoomController>();
  controller.chestRoomView = &view;
  // These are handed over as prefabs: no cell or pop-up is built until one is instantiated.
  controller.chestCellPrefab = ChestCellTemplate();
  controller.buyKeysPopUpPrefab = BuyKeysPopUp();
  controller.characterUnlockedNotificationPrefab = RewardPopUp("HeroUnlockedPopUp");
  engine::Ref<ChestRoomController> c(&controller);
  // Both buttons share this handler, so going back and continuing leave the room by the same path.
  auto leave = [c] {
    if (ChestRoomController* r = c.Get()) r->HideChestRoom();
  };
  go.onClick.Add(leave);
  close.onClick.Add(leave);
  // The room fills the screen: Escape leaves it as BACK (or, all opened, CONTINUE) would.
  MakeClosable(o, {&close, &go});
  s.controller = &controller;
  s.view = &view;
  return s;
}

}  // namespace Orvn
