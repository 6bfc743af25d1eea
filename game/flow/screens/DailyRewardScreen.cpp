/*
 * Builds the daily reward panel, its reward cells and the menu's countdown badge, and wires the
 * steps from claim to close. The delay component brings up the claim button, whose click asks the
 * granter to grant the rewards. When the granter reports them granted, the close timer's object is
 * switched on, and the timer switches it off again when it runs. That object's active flag is also
 * what lets Escape or a tap on the shade close the panel. The panel is handed back inactive, with
 * pointers to its main parts.
 */
#include "game/flow/screens/DailyRewardScreen.h"

#include "game/effects/BlurMask.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/flow/screens/ClosablePanel.h"
#include "game/flow/screens/RowLayout.h"
#include "game/flow/screens/UiParts.h"
#include "game/meta/DelayShow.h"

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

const Color kTile{1.0f, 1.0f, 1.0f, 0.12f};
// Seconds the paid prizes stay in view.
constexpr float kShowPrizesFor = 1.5f;

// Shows one of a cell's looks and hides it again.
void Toggles(engine::BoundCallbacks<>& reveal, engine::BoundCallbacks<>& hide, GameObject& look) {
  engine::Ref<GameObject> target(&look);
  reveal.Add(look, [target] { target->SetActive(true); });
  hide.Add(look, [target] { target->SetActive(false); });
}

}  // namespace

// Three looks share one spot in the cell: currency, cosmetic and box. The cell has a reveal and a
// hide handler for each kind, and those switch the matching child on or off, so a new kind needs
// its own child and its own pair of handlers.
engine::Prefab DailyRewardScreen::RewardCellTemplate() {
  return {"RewardCell", [](GameObject& o) {
            o.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0, 0}, {190, 260});
            Decor(o, "rounded", kTile);
            GameObject& currency = Node(o, "Currency", {0.5f, 0.5f}, {0, 30}, {120, 120});
            engine::Image& currencyIcon = Decor(currency, "gem", kGem);
            GameObject& cosmetic = Node(o, "Cosmetic", {0.5f, 0.5f}, {0, 30}, {130, 130});
            engine::Image& itemIcon = Decor(cosmetic, "skate", kAccent);
            GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 30}, {130, 130});
            engine::Image& boxIcon = Decor(box, "gift", {0.95f, 0.45f, 0.65f, 1});
            engine::Label& amount = Text(Node(o, "Amount", {0.5f, 0}, {0, 50}, {180, 70}), "0", 46);
            auto& cell = o.AddComponent<RewardCell>();
            cell.shopItemIcon = &itemIcon;
            cell.currencyImage = &currencyIcon;
            cell.boxImage = &boxIcon;
            cell.amountLabel = &amount;
            Toggles(cell.revealCurrencyRewardHandler, cell.hideCurrencyRewardHandler, currency);
            Toggles(cell.revealCosmeticRewardHandler, cell.hideCosmeticRewardHandler, cosmetic);
            Toggles(cell.revealBoxRewardHandler, cell.hideBoxRewardHandler, box);
            // Each currency in its own colour.
            engine::Ref<RewardCell> self(&cell);
            engine::Ref<engine::Image> tinted(&currencyIcon);
            cell.revealCurrencyRewardHandler.Add(o, [self, tinted] {
              // The icon name is read at reveal time, because the template is built before a cell
              // knows its reward. "key" gives the accent colour, and a name not listed here falls
              // back to the text colour.
              const std::string& icon = self->CurrencyIcon();
              tinted->color = icon == "gem" ? kGem : icon == "key" ? kAccent : icon == "emerald" ? kGo : kText;
            });
          }};
}

DailyRewardCountdown* DailyRewardScreen::BuildMenuCountdown(engine::UIRoot& root) {
  engine::UIElement* menu = root.FindElement("MainMenu");
  if (!menu) return nullptr;
  // Between the settings gear and the gem balance.
  GameObject& badge = Node(menu->gameObject(), "DailyRewardCountdown", {0.5f, 1}, {-20, -110}, {400, 90});
  Decor(badge, "rounded", {0, 0, 0, 0.35f});
  Decor(Node(badge, "Icon", {0, 0.5f}, {45, 0}, {56, 56}), "gift", kAccent);
  auto& countdown = badge.AddComponent<DailyRewardCountdown>();
  countdown.label = &Text(Node(badge, "Text", {0.5f, 0.5f}, {30, 0}, {330, 90}), "", 30);
  return &countdown;
}

DailyRewardScreen DailyRewardScreen::Build(engine::UIRoot& root) {
  DailyRewardScreen s;
  GameObject& o = Fill(root.gameObject(), kPanel);
  o.SetActive(false);  // its parts wake when the panel shows, not while it is built
  s.panel = &o.AddComponent<engine::UIElement>();
  s.panel->category = "Screens";
  // The shade takes the taps meant for the menu beneath.
  GameObject& shade = Fill(o, "Shade");
  Decor(shade, {}, kShade).raycastTarget = true;
  BlurBehind(shade);
  GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 40}, {940, 900});
  Decor(box, "panel", ui::colors::kPanel);
  Decor(Node(box, "Gift", {0.5f, 1}, {0, 10}, {220, 220}), "gift", kAccent);
  Words(Node(box, "Title", {0.5f, 1}, {0, -190}, {860, 120}), "DAILY_REWARD", 70);
  Words(Node(box, "Subtitle", {0.5f, 1}, {0, -280}, {860, 70}), "COME_BACK_TOMORROW", 44, {1, 1, 1, 0.7f});
  GameObject& row = Node(box, "Rewards", {0.5f, 0.5f}, {0, -40}, {860, 260});
  // Four cells of 190 with gaps of 22 take 826 of the row's 860; a fifth would need 1038.
  row.AddComponent<RowLayout>().spacing = 22.0f;
  s.rewards = &row.AddComponent<RewardCollectionView>();
  s.rewards->cellPrefab = RewardCellTemplate();

  GameObject& balance = Node(o, "GemBalance", {1, 1}, {-190, -110}, {300, 100});
  Decor(balance, "rounded", {0, 0, 0, 0.35f});
  Decor(Node(balance, "Icon", {0, 0.5f}, {55, 0}, {80, 80}), "gem", kGem);
  s.gemLabel = &Text(Node(balance, "Amount", {0.5f, 0.5f}, {35, 0}, {200, 100}), "0", 56);
  s.gemLabel->alignment = engine::TextAlignment::Right;

  GameObject& claim = Node(box, kClaimButton, {0.5f, 0}, {0, 140}, {520, 170});
  auto& claimImage = claim.AddComponent<engine::Image>();
  claimImage.sprite = "button";
  claimImage.color = kGo;
  Decor(Node(claim, "Icon", {0, 0.5f}, {100, 0}, {90, 90}), "check", kText);
  Words(Node(claim, "Caption", {0.5f, 0.5f}, {50, 0}, {360, 170}), "CLAIM", 60);
  claim.AddComponent<engine::Button>();
  s.granter = &o.AddComponent<RewardCollectionGranter>();
  s.granter->rewardCollectionView = s.rewards;
  s.granter->source = "DailyReward";
  engine::Ref<RewardCollectionGranter> granter(s.granter);
  engine::Ref<GameObject> claimObject(&claim);
  // Hiding the button after the grant also keeps a second click from granting the prizes again.
  claim.GetComponent<engine::Button>()->onClick.Add([granter, claimObject] {
    if (RewardCollectionGranter* g = granter.Get()) g->GrantRewards();
    claimObject->SetActive(false);  // claimed: the prizes fly, there is nothing more to press
  });
  GameObject& timer = o.scene().CreateObject(kCloseTimer, &o.transform());
  // Inactive until the prizes are paid, so the delay does not start counting with the panel.
  timer.SetActive(false);
  s.closeTimer = &timer.AddComponent<DelayCall>();
  s.closeTimer->delay = BaseReference<float>(kShowPrizesFor);
  engine::Ref<GameObject> timerObject(&timer);
  s.granter->onRewardsGranted.Add(timer, [timerObject] { timerObject->SetActive(true); });
  // Switching the object off after the run lets the next payment switch it on again and start a
  // new wait.
  s.closeTimer->onExecute.Add(timer, [timerObject] { timerObject->SetActive(false); });
  // Once the prizes are paid (the close timer runs), Escape or a tap beside the box closes it at once.
  engine::Ref<DelayCall> closing(s.closeTimer);
  // The panel lists no buttons as ways out, so this callback alone decides. Before the claim, or
  // after the timer has run, the object is inactive and the answer is false, which keeps the panel
  // open. Otherwise the timer is made to run now instead of after 1.5 seconds, along the same path
  // as an ordinary close.
  MakeClosable(o, {}, &shade).close = [timerObject, closing] {
    if (!timerObject || !timerObject->activeSelf() || !closing) return false;
    closing->ExecuteNow();
    return true;
  };
  // The claim button comes after the pop-up delay, so a tap meant for the menu does not claim.
  auto& delay = o.AddComponent<DelayShow>();
  engine::Ref<GameObject> button(&claim);
  delay.show.Add(claim, [button] { button->SetActive(true); });
  delay.hide.Add(claim, [button] { button->SetActive(false); });
  // Off until the delay calls show. The click handler switches it off too, so a later showing
  // relies on that same call to bring it back.
  claim.SetActive(false);
  return s;
}

}  // namespace Orvn
