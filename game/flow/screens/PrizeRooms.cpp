/*
 * Each builder here follows one path: it builds a screen, fills the screen's controller with
 * accounts, pickers and shared variables found by name in the asset registry, attaches balance
 * views to its labels, and ends with MenuEntry, which adds the menu button and its mark. The mark
 * follows shared bool flags through a CheckBool on the button. For the chest room and the wheel a
 * WaitingFlag on the same button writes the flag from a test, while the gift's flag is set
 * elsewhere. Click handlers and tests hold Refs, because they run long after the builder's locals
 * are gone.
 */
#include "game/flow/screens/PrizeRooms.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "game/core/CheckBool.h"
#include "game/economy/CurrencyAccountView.h"
#include "game/economy/CurrencyAccountViewAdder.h"
#include "game/flow/GameSettings.h"
#include "game/flow/screens/ChestRoomScreen.h"
#include "game/flow/screens/WaitingFlag.h"
#include "game/flow/screens/PrizeLayout.h"
#include "game/flow/screens/WheelScreen.h"
#include "game/core/SharedVariables.h"
#include "game/shop/ShopItemPage.h"

namespace Orvn {

namespace {

// A label that shows an account's balance and, registered, takes flying icons.
void ShowBalance(engine::Label* label, CurrencyAccount* account, CurrencyAccountViewCollection* views) {
  // A missing label or account leaves the label as it was built, with no view on it.
  if (!label || !account) return;
  auto& view = label->gameObject().AddComponent<CurrencyAccountView>();
  view.balanceLabel = label;
  view.CurrencyAccount(account);
  // Without a collection the balance is still shown; what is left out is the adder that ties the
  // view to that collection.
  if (!views) return;
  auto& adder = label->gameObject().AddComponent<CurrencyAccountViewAdder>();
  adder.runtimeCollection = views;
  adder.currencyAccountView = &view;
}

// A menu button that opens a room, with a mark shown while any of the room's "something
// waiting" flags (shared bools, see content) is true. `waiting`, when given, keeps the first
// flag current with the room's own test; a flag without one is the content's to set.
void MenuEntry(engine::UIRoot& root, engine::AssetRegistry& registry, const char* name, const char* icon,
               const char* text, int slot, std::function<void()> open, std::initializer_list<const char*> flags,
               std::function<bool()> waiting = {}) {
  engine::GameObject* mark = nullptr;
  engine::Button* button = PrizeLayout::MenuButton(root, name, icon, text, slot, &mark);
  if (!button) return;
  button->onClick.Add(std::move(open));
  auto& check = button->gameObject().AddComponent<CheckBool>();
  check.SetEnabled(false);  // it listens once it knows its flags
  check.checkType = CheckType::AnyTrue;
  // The first flag that was found, which need not be the first one listed: with {"A", "B"} and no
  // "A" in the registry, the test drives "B".
  BoolVariable* first = nullptr;
  for (const char* flag : flags) {
    auto* v = registry.Find<BoolVariable>(flag);
    if (!v) {
      engine::Log::Warning(std::string("The menu's mark of ") + name + " has no flag " + flag);
      continue;
    }
    if (!first) first = v;
    check.variables.emplace_back(v);
  }
  // With no flag found there is nothing for the test to write to, so it is dropped and the mark
  // has no variables to check.
  if (waiting && first) {
    auto& keeper = button->gameObject().AddComponent<WaitingFlag>();
    keeper.flag = engine::Ref<BoolVariable>(first);
    keeper.test = std::move(waiting);
    keeper.Update();  // current before the mark first reads it
  }
  // The mark is held by Ref and checked in both handlers, so a null or destroyed dot is skipped.
  // The activeSelf test keeps a repeated result from setting the same state again.
  engine::Ref<engine::GameObject> dot(mark);
  check.onTrue.Add([dot] {
    if (engine::GameObject* m = dot.Get(); m && !m->activeSelf()) m->SetActive(true);
  });
  check.onFalse.Add([dot] {
    if (engine::GameObject* m = dot.Get(); m && m->activeSelf()) m->SetActive(false);
  });
  // Enabled last, so that whatever the check reports on enabling finds its flags, the kept-up
  // first flag and both handlers in place.
  check.SetEnabled(true);
}

void BuildChestRoom(engine::UIRoot& root, engine::AssetRegistry& registry) {
  ChestRoomScreen room = ChestRoomScreen::Build(root);
  auto* keys = registry.Find<CurrencyAccount>("KeysAccount");
  auto* views = registry.Find<CurrencyAccountViewCollection>("RuntimeCurrencyViews");
  // Used without a check, so ChestRoomScreen::Build has to return a controller.
  ChestRoomController& c = *room.controller;
  c.keysAccount = keys;
  c.currencyAccounts = registry.Find<CurrencyAccountCollection>("RewardCurrencyAccounts");
  c.currencyAccountViewCollection = views;
  // Without settings the controller keeps its own default chests and keys per ad. This has to run
  // before the caption below, which prints keysRewardedPerAd.
  if (GameSettings* settings = GameSettings::In(registry)) {
    c.chests = settings->chestRoomSettings.chests;
    c.keysRewardedPerAd = settings->RewardedAdsSettings().KeysRewardedPerAd();
  }
  // The offer's caption says how many keys an ad gives.
  if (room.keysPerAdWords) {
    room.keysPerAdWords->arg = std::to_string(c.keysRewardedPerAd);
    room.keysPerAdWords->Refresh();
  }
  ShowBalance(room.gemLabel, registry.Find<CurrencyAccount>("GemsAccount"), views);
  ShowBalance(room.keysLabel, keys, views);
  engine::Ref<ChestRoomController> controller(&c);
  engine::Ref<CurrencyAccount> account(keys);
  // The mark calls for the player once the account can give up one key; with no keys account the
  // test is false and the mark stays off.
  MenuEntry(
      root, registry, "ChestRoomButton", "chest", "CHESTS", 0,
      [controller] {
        if (ChestRoomController* r = controller.Get()) r->ShowChestRoom();
      },
      {"ChestRoomWaiting"}, [account] { return account && account->TestWithdrawal(1); });
}

// Refers to the registry's variable of that name, so later changes to it are seen, or holds the
// fallback as a constant when there is none. V appears in no parameter, so callers have to spell
// it out.
template <typename T, typename V>
BaseReference<T> SharedRef(engine::AssetRegistry& registry, const char* name, T fallback) {
  if (auto* v = registry.Find<V>(name)) return BaseReference<T>(*v);
  return BaseReference<T>(fallback);
}

void BuildWheel(engine::UIRoot& root, engine::AssetRegistry& registry) {
  WheelScreen screen = WheelScreen::Build(root);
  WheelOfFortuneView& wheel = *screen.wheel;
  auto* views = registry.Find<CurrencyAccountViewCollection>("RuntimeCurrencyViews");
  wheel.rewardPicker = registry.Find<RewardPicker>("WheelPicker");
  wheel.currencyAccounts = registry.Find<CurrencyAccountCollection>("RewardCurrencyAccounts");
  wheel.currencyViews = views;
  // With no such variables the spin count stays at 0 and the level at 1, whatever the player does.
  wheel.globalSpinCount = SharedRef<int, IntVariable>(registry, "GlobalSpinCount", 0);
  wheel.currentLevel = SharedRef<int, IntVariable>(registry, "CurrentLevel", 1);
  ShowBalance(screen.gemLabel, registry.Find<CurrencyAccount>("GemsAccount"), views);
  engine::Ref<WheelOfFortuneView> view(&wheel);
  MenuEntry(
      root, registry, "WheelButton", "star", "WHEEL", 1,
      [view] {
        if (WheelOfFortuneView* v = view.Get()) v->Show({});
      },
      {"WheelWaiting"}, [view] { return view && view->IsFreeSpin(); });  // the free spin waits
}

void BuildGiftOffer(engine::UIRoot& root, engine::AssetRegistry& registry) {
  GiftOfferScreen screen = GiftOfferScreen::Build(root);
  GiftOfferView& offer = *screen.offer;
  auto* views = registry.Find<CurrencyAccountViewCollection>("RuntimeCurrencyViews");
  offer.rewardPicker = registry.Find<RewardPicker>("GiftOfferPicker");
  offer.currencyAccounts = registry.Find<CurrencyAccountCollection>("RewardCurrencyAccounts");
  offer.currencyAccountViewCollection = views;
  offer.currentLevel = SharedRef<int, IntVariable>(registry, "CurrentLevel", 1);
  // Without content values gem gifts start from level 5, and the switch below leaves them off.
  offer.minLevelToGemGifts = SharedRef<int, IntVariable>(registry, "MinLevelToGemGifts", 5);
  offer.gemsGiftEnabled = SharedRef<bool, BoolVariable>(registry, "GemsGiftEnabled", false);
  // The pages are gathered once, here; a page registered after this call is not offered.
  for (ShopItemPage* page : registry.FindAll<ShopItemPage>()) offer.unlockablePages.emplace_back(page);
  ShowBalance(screen.gemLabel, registry.Find<CurrencyAccount>("GemsAccount"), views);
  // No test goes to MenuEntry for the gift, so its button gets no WaitingFlag and nothing here
  // overwrites "GiftWaiting".
  engine::Ref<GiftOfferView> view(&offer);
  // A gift is always on offer: whether its mark calls for it is the content's flag.
  MenuEntry(root, registry, "GiftButton", "gift", "GIFT", 3,
            [view] {
              if (GiftOfferView* v = view.Get()) v->Show({});
            },
            {"GiftWaiting"});
}

}  // namespace

// Assets are looked up once, during this call, so the registry must be filled before it. The three
// builders share no state apart from the root and the registry.
void PrizeRooms::Build(engine::UIRoot& root, engine::AssetRegistry& registry) {
  BuildChestRoom(root, registry);
  BuildWheel(root, registry);
  BuildGiftOffer(root, registry);
}

}  // namespace Orvn
