/*
 * Runs the shop: it fills the pages of the chosen category, follows the scroller, and carries out
 * taps that equip, buy, watch an ad or draw a random item. The selected category and its current
 * page decide what the price, the button and a tap mean, so RefreshActiveView first copies the
 * scroller's page into the category. Payments and ownership are written to the tables before
 * anything is shown, and cells are then refreshed from them. While a random unlock runs,
 * unlockingRandom_ holds off tabs, taps and another draw.
 */
#include "game/shop/ShopController.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalRandomizer.h"
#include "game/core/LocalizedText.h"
#include "game/economy/CurrencyFlowReason.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/shop/GameDataManager.h"

namespace Orvn {

const char* RarityName(Rarity rarity) {
  switch (rarity) {
    case Rarity::Common: return "Common";
    case Rarity::UnCommon: return "UnCommon";
    case Rarity::Rare: return "Rare";
    case Rarity::VeryRare: return "VeryRare";
  }
  // Reached when the tables hold a number outside the enumeration, since the value is cast from a
  // plain integer.
  return "Common";
}

const char* CategoryName(ShopItemCategory category) {
  return category == ShopItemCategory::RollerSkates ? "RollerSkates" : "Character";
}

namespace {

std::string Upper(std::string s) {
  // Works byte by byte. The cast matters because toupper is undefined for a negative char, which
  // bytes beyond ASCII can be.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string RarityOf(const GDEShopItemData& item) { return RarityName(GDEShopItemExtensions::Rarity(item)); }

// 250 shows "250", 12.5 shows "12.5".
std::string PlainNumber(float value) { return fmt::format("{}", value); }

}  // namespace

// Null for an index outside the list or an empty reference, so callers have to test the result.
ShopItemPageCollection* ShopController::Category() const {
  if (selectedCategory < 0 || selectedCategory >= static_cast<int>(categories.size())) return nullptr;
  return categories[static_cast<size_t>(selectedCategory)].Get();
}

ShopItemPage* ShopController::CurrentPage() const {
  ShopItemPageCollection* category = Category();
  return category ? category->CurrentPage() : nullptr;
}

void ShopController::Start() {
  if (started_) return;
  // Set first, because OnShopOpen may call Start early and a second run would add the listeners
  // twice.
  started_ = true;
  ShopView* view = shopView.Get();
  if (view) {
    view->Handler = this;
    view->SelectTab(selectedCategory);
    if (engine::PageScroller* scroller = view->Scroller())
      scroller->onPageChanged.Add([this](int page) { OnPanelChanged(page); });
  }
  if (UnlockRandomButton* button = unlockRandomButton.Get())
    button->AddOnClickListener([this] { UnlockRandomButtonClicked(); });
  // Every payment moves a balance: the button and the attention flag follow.
  transactionListener_ = CurrencyAccount::onTransaction.Add(
      [this](const CurrencyAccount&, float) { HandleBalanceChangedEvent(); });
  // An item won anywhere (a chest, a reward) can make a page new: the menu's mark follows.
  itemListener_ = GameDataManager::AddItemChangedListener([this](const std::string&) { UpdateCanAffordUnlockValue(); });
  if (ShopItemPageCollection* category = Category()) {
    auto pages = category->Pages();
    category->CurrentPage(pages.empty() ? nullptr : pages.front());
  }
  UpdateCanAffordUnlockValue();
  PopulatePages();
}

void ShopController::OnDestroy() {
  // These two lists live outside the shop and their callbacks hold this pointer, so they must be
  // removed before the shop goes. The -1 makes a second call do nothing.
  if (transactionListener_ >= 0) CurrencyAccount::onTransaction.Remove(transactionListener_);
  transactionListener_ = -1;
  if (itemListener_ >= 0) GameDataManager::RemoveItemChangedListener(itemListener_);
  itemListener_ = -1;
}

void ShopController::PopulatePages() {
  ShopView* view = shopView.Get();
  ShopItemPageCollection* category = Category();
  if (!view || !category) return;
  const std::vector<ShopItemPage*> pages = category->Pages();
  view->SetSize(static_cast<int>(pages.size()), pageViewPrefab);
  shopViews_.clear();
  for (size_t i = 0; i < pages.size(); ++i) {
    engine::GameObject* page = view->GetPage(static_cast<int>(i));
    ShopItemView* list = page ? page->GetComponentInChildren<ShopItemView>(true) : nullptr;
    if (!list) continue;
    page->SetName(pages[i]->Name());
    const RarityAsset* kind = pages[i]->CategoryInfo();
    // A page without a kind gets the end iterator, so it is reported in the same way as an unknown
    // template name.
    auto cell = kind ? cellPrefabs.find(kind->CellPrefab()) : cellPrefabs.end();
    if (cell == cellPrefabs.end()) {
      LogLine(fmt::format("page {} names no known cell template", pages[i]->Name()));
      continue;
    }
    std::vector<GDEShopItemData> items;
    if (ShopItemCollection* collection = pages[i]->Items()) items = collection->ToArray();
    list->InitializeView(this, cell->second, std::move(items));
    shopViews_.emplace_back(list);
  }
}

ShopItemView* ShopController::ActiveView() const {
  ShopView* view = shopView.Get();
  if (!view) return nullptr;
  // A negative page index is raised to 0 first; cast directly to size_t it would become a huge
  // number.
  const size_t index = static_cast<size_t>(std::max(0, view->ActivePageIndex()));
  return index < shopViews_.size() ? shopViews_[index].Get() : nullptr;
}

ShopItemCell* ShopController::RefreshCell(MVC::Shared::ViewBase<ShopItemCell, GDEShopItemData>& view,
                                          size_t viewIndex) {
  ShopItemCell* cell = view.Item(viewIndex);
  if (cell) cell->ShopItemCellClicked = [this](ShopItemCell& c) { ShopItemCellClicked(c); };
  return cell;
}

void ShopController::RefreshActiveView() {
  ShopView* view = shopView.Get();
  ShopItemPageCollection* category = Category();
  if (!view || !category) return;
  const std::vector<ShopItemPage*> pages = category->Pages();
  const size_t index = static_cast<size_t>(std::max(0, view->ActivePageIndex()));
  // Makes the category agree with the page on screen. This has to come before the button, the
  // context and the title below, which all read CurrentPage().
  if (index < pages.size()) category->CurrentPage(pages[index]);
  const GDEShopItemData equipped = category->SelectedItem();
  if (ShopItemView* active = ActiveView()) {
    active->RefreshViews();
    for (size_t i = 0; i < active->Count(); ++i) {
      ShopItemCell* cell = active->Item(i);
      if (!cell) continue;
      cell->gameObject().SetName(cell->Data().key());
      // Clears the mark on each cell before setting it on the equipped one, so the previous item
      // does not stay marked.
      cell->Deselect();
      // The empty test keeps a cell without an item from matching when nothing is equipped, since
      // records compare by key.
      if (!equipped.key().empty() && cell->Data() == equipped) cell->Select();
    }
  }
  RefreshUnlockRandomButton();
  ShopItemPage* page = CurrentPage();
  if (!page) return;
  view->EnableContext(static_cast<int>(page->UnlockMode()));
  if (const RarityAsset* kind = page->CategoryInfo()) view->ApplyTheme(kind->ShopColorTheme());
  const std::string term = Upper(page->Name());
  // A page name with no term in the table is its own title.
  const bool known = engine::Localization::Table().HasTerm(term);
  const std::string translated = known ? engine::Localization::GetTranslation(term) : term;
  // An empty translation falls back to the term, so a page named "Rare skates" is then titled
  // "RARE SKATES".
  view->SetTitle(Upper(translated.empty() ? term : translated));
  view->RefreshPagination();
}

void ShopController::OnTabClicked(int tabIndex) { SetCategory(tabIndex); }

void ShopController::SetCategory(int category) {
  // A tab cannot rebuild the pages under a random unlock.
  if (unlockingRandom_ || category < 0 || category >= static_cast<int>(categories.size())) return;
  // Taken before selectedCategory changes, because CurrentPage() would then answer for the new
  // category.
  const ShopItemPage* shown = CurrentPage();
  const RarityAsset* kind = shown ? shown->CategoryInfo() : nullptr;
  selectedCategory = category;
  if (ShopView* view = shopView.Get()) view->SelectTab(category);
  PopulatePages();
  ShopItemPageCollection* now = Category();
  const std::vector<ShopItemPage*> pages = now ? now->Pages() : std::vector<ShopItemPage*>{};
  // Stays at the first page when no page of the new category shares the old one's kind or name.
  int target = 0;
  // The same kind of page in the new category (common characters -> common skates): kinds
  // differ per category, so they match by unlock mode and name.
  for (size_t i = 0; i < pages.size(); ++i)
    if (kind && pages[i]->CategoryInfo() &&
        (pages[i]->CategoryInfo() == kind || pages[i]->Name() == shown->Name())) {
      target = static_cast<int>(i);
      break;
    }
  if (now && !pages.empty()) now->CurrentPage(pages[static_cast<size_t>(target)]);
  if (ShopView* view = shopView.Get(); view && view->Scroller()) view->Scroller()->GoToPage(target, true);
  RefreshActiveView();
  UpdateCanAffordUnlockValue();
  if (CameraFollowOffsetStates* camera = shopCamera.Get(); camera && now) camera->CurrentState = now->CameraIndex();
}

void ShopController::OnPanelChanged(int) { RefreshActiveView(); }

// Gives -1 for a null page, a missing category or a page that is not in it, which
// ScrollToPageOfKind takes as a reason not to move.
int ShopController::IndexOf(const ShopItemPage* page) const {
  ShopItemPageCollection* category = Category();
  if (!category || !page) return -1;
  const std::vector<ShopItemPage*> pages = category->Pages();
  auto at = std::find(pages.begin(), pages.end(), page);
  return at == pages.end() ? -1 : static_cast<int>(at - pages.begin());
}

// A given kind leads to its first page. Without one, the first page holding a new item is chosen,
// and if there is none the view stays where it is.
void ShopController::ScrollToPageOfKind(const RarityAsset* kind) {
  ShopItemPageCollection* category = Category();
  if (!category) return;
  ShopItemPage* target = nullptr;
  if (kind) {
    for (ShopItemPage* page : category->Pages())
      if (page->CategoryInfo() == kind) {
        target = page;
        break;
      }
  } else {
    target = GetFirstViewWithNewUnlocks(*category);
  }
  const int index = IndexOf(target);
  if (index < 0) return;
  if (ShopView* view = shopView.Get(); view && view->Scroller()) view->Scroller()->GoToPage(index, true);
  RefreshActiveView();
}

void ShopController::OnShopOpen() {
  // The shop can be opened before the engine has started this component, and the pages have to
  // exist before they are refreshed.
  if (!started_) Start();
  RefreshActiveView();
  isShopOpen_ = true;
  ScrollToPageOfKind(relatedShopCategory ? relatedShopCategory() : nullptr);
  if (CameraFollowOffsetStates* camera = shopCamera.Get()) {
    // The state is set before the camera is switched on, so it comes up on the right category.
    if (ShopItemPageCollection* category = Category()) camera->CurrentState = category->CameraIndex();
    camera->gameObject().SetActive(true);  // the stage's camera takes over from the hero's
  }
  GameAnalytics::NewDesignEvent(std::string("UI:Shop:Clicked:Notification") + (canAffordAnUnlock_ ? "On" : "Off"));
}

void ShopController::OnShopClosed() {
  isShopOpen_ = false;
  if (CameraFollowOffsetStates* camera = shopCamera.Get()) camera->gameObject().SetActive(false);
}

// The flag is kept up to date with the shop closed, since the menu shows it; the button matters
// only while the shop is open.
void ShopController::HandleBalanceChangedEvent() {
  UpdateCanAffordUnlockValue();
  if (isShopOpen_) RefreshUnlockRandomButton();
}

float ShopController::CurrentViewUnlockPrice() const {
  const ShopItemPage* page = CurrentPage();
  return page ? page->RandomUnlockPrice() : 0.0f;
}

void ShopController::RefreshUnlockRandomButton() {
  UnlockRandomButton* button = unlockRandomButton.Get();
  const ShopItemPage* page = CurrentPage();
  if (!button) return;
  const float price = CurrentViewUnlockPrice();
  const CurrencyAccount* gems = gemsAccount.Get();
  // Being usable and being visible are separate. With 100 gems and a price of 250, the button on
  // an unfinished Shop page is shown but cannot be pressed.
  button->SetInteractable(!unlockingRandom_ && gems && gems->TestWithdrawal(price));
  button->SetPriceText(PlainNumber(price));
  // Hidden on pages unlocked in another way, and once the page has nothing left to win.
  button->gameObject().SetActive(page && page->UnlockMode() == UnlockMode::Shop && !page->IsCompletelyUnlocked());
}

// Looks at the selected category only. One page is enough, either because it holds a new item or
// because it is an unfinished Shop page whose random price the gems cover.
void ShopController::UpdateCanAffordUnlockValue() {
  const CurrencyAccount* gems = gemsAccount.Get();
  ShopItemPageCollection* category = Category();
  const bool can = category && category->AnyPage([gems](const ShopItemPage& page) {
    return page.HasNewItems() || (page.UnlockMode() == UnlockMode::Shop && !page.IsCompletelyUnlocked() && gems &&
                                  gems->TestWithdrawal(page.RandomUnlockPrice()));
  });
  const bool changed = can != canAffordAnUnlock_;
  canAffordAnUnlock_ = can;
  if (onCanAffordAnUnlockChanged && (changed || !started_)) onCanAffordAnUnlockChanged(can);
}

ShopItemPage* ShopController::GetFirstViewWithNewUnlocks(ShopItemPageCollection& category) const {
  for (ShopItemPage* page : category.Pages())
    if (page->HasNewItems()) return page;
  return nullptr;
}

// Searches the page on screen only, so null can simply mean that the item is on another page.
ShopItemCell* ShopController::GetItemView(const std::string& key) const {
  ShopItemView* active = ActiveView();
  if (!active) return nullptr;
  for (size_t i = 0; i < active->Count(); ++i)
    if (ShopItemCell* cell = active->Item(i); cell && cell->Data().key() == key) return cell;
  return nullptr;
}

void ShopController::ShopItemCellClicked(ShopItemCell& cell) {
  // While a random unlock runs, its cells are not the player's to tap.
  if (!isShopOpen_ || unlockingRandom_) return;
  // Accepts a tap only from the cell that shows this item on the active page; a cell of a
  // neighbouring page fails here.
  if (GetItemView(cell.Data().key()) != &cell) return;
  const GDEShopItemData item = cell.Data();
  if (item.IsPurchased()) {
    SetSelectedItem(item);
    cell.Refresh();
    // Equipping clears the item's new mark, which may have been the last reason for the attention
    // flag.
    UpdateCanAffordUnlockValue();
    return;
  }
  const ShopItemPage* page = CurrentPage();
  switch (page ? page->UnlockMode() : UnlockMode::Unknown) {
    case UnlockMode::WatchAds: WatchAdFor(item); break;
    case UnlockMode::Buy: Buy(cell); break;
    // On a Shop page a single cell cannot be bought, as items there come from the random button.
    // Gift, VIP and Events items do nothing on a tap either.
    default: break;
  }
}

void ShopController::WatchAdFor(const GDEShopItemData& item) {
  AdManager* ads = adManager.Get();
  if (adInFlight_) return;
  if (!ads || !ads->RewardedAdLoaded()) {
    Refuse(Translated("NO_AD_RIGHT_NOW"));
    return;
  }
  // Set before the ad starts, so a callback that answers immediately can still clear it, and a
  // second tap cannot start another ad.
  adInFlight_ = true;
  engine::Ref<ShopController> self(this);
  // The callback keeps the key instead of the cell, because the cell may show another item or be
  // gone by the time the ad ends. The weak reference covers the shop in the same way.
  const std::string key = item.key();
  ads->PlayRewardedAd([self, key](bool success) {
    ShopController* shop = self.Get();
    if (!shop) return;
    shop->adInFlight_ = false;
    if (!success) return;
    GDEShopItemData watched(key);
    // The item may have been won elsewhere during the ad; then the count is left alone.
    if (watched.IsPurchased()) return;
    GameAnalytics::NewDesignEvent("Rewarded:Shop:SkinPayment:Watched");
    const int needed = ShopItemCell::AdsNeeded(watched);
    const int amount = watched.CurrentUnlockAmount() + 1;
    {
      GameDataManager::SaveBatch batch;
      watched.SetCurrentUnlockAmount(amount);
      // With 3 ads needed and 1 watched, this one makes the amount 2 and the progress 2/3; the
      // next gives 3 of 3, and the item becomes owned.
      watched.SetUnlockProgress(std::min(1.0f, static_cast<float>(amount) / static_cast<float>(needed)));
      if (amount >= needed) {
        watched.SetIsPurchased(true);
        watched.SetIsNew(true);
      }
    }
    ShopItemCell* cell = shop->GetItemView(key);
    if (cell) cell->Refresh();
    if (amount < needed) return;
    GameAnalytics::NewResourceEvent(GAResourceFlowType::Source, "CharacterSkin", 1, "RewardedAd", RarityOf(watched));
    GameAnalytics::NewDesignEvent(fmt::format("Skins:{}:{}:Unlocked:Rewarded", RarityOf(watched), key));
    // Without a cell on screen there is nothing to animate, so the item is only equipped.
    if (cell) shop->UnlockShopItem(*cell, true);
    else shop->SetSelectedItem(watched);
    shop->UpdateCanAffordUnlockValue();
  });
}

void ShopController::Buy(ShopItemCell& cell) {
  CurrencyAccount* emeralds = emeraldAccount.Get();
  GDEShopItemData item = cell.Data();
  if (!emeralds || !emeralds->TestWithdrawal(item.Price())) {
    Refuse(Translated("NOT_ENOUGH_EMERALDS"));
    return;
  }
  {
    // The emeralds and the item are one step: nothing can come between them.
    GameDataManager::SaveBatch batch;
    CurrencyFlowReason reason("Buy", item.key());
    // The payment comes first, and leaving here on a refusal means the item is not marked as
    // owned.
    if (!emeralds->Withdraw(item.Price())) return;
    item.SetIsPurchased(true);
    item.SetIsNew(true);
  }
  GameAnalytics::NewResourceEvent(GAResourceFlowType::Source, CategoryName(GDEShopItemExtensions::Category(item)), 1,
                                  "Buy", RarityOf(item));
  UnlockShopItem(cell, true);
  UpdateCanAffordUnlockValue();
}

void ShopController::Refuse(const std::string& message) {
  engine::Label* label = messageLabel.Get();
  if (!label) return;
  label->text = message;
  label->gameObject().SetActive(true);
  // Stops the previous timer. Otherwise a message shown at 0 s would hide one shown at 1.5 s when
  // its own 2 seconds ran out.
  if (messageRoutine_) StopRoutine(messageRoutine_);
  engine::Ref<engine::Label> shown(label);
  // The label is passed as a parameter, not captured: parameters are copied into the coroutine's
  // frame, while the lambda's captures would die with the lambda at the end of this statement.
  messageRoutine_ = StartRoutine([](engine::Ref<engine::Label> l) -> engine::Routine {
    co_await engine::WaitSecondsRealtime(2.0f);
    if (engine::Label* x = l.Get()) x->gameObject().SetActive(false);
  }(shown));
}

// Draws the prize, takes the gems and records the item before any animation, then starts the
// routine that reveals it. Closing the shop halfway therefore loses neither gems nor prize.
void ShopController::UnlockRandomButtonClicked() {
  if (unlockingRandom_ || !isShopOpen_) return;
  ShopItemPage* page = CurrentPage();
  ShopItemView* active = ActiveView();
  CurrencyAccount* gems = gemsAccount.Get();
  if (!page || !active || !gems || page->UnlockMode() != UnlockMode::Shop) return;
  const float price = CurrentViewUnlockPrice();
  std::vector<engine::Ref<ShopItemCell>> candidates;
  for (size_t i = 0; i < active->Count(); ++i)
    if (ShopItemCell* cell = active->Item(i); cell && !cell->Data().IsPurchased()) candidates.emplace_back(cell);
  // No gems are taken when there is nothing left to win.
  if (candidates.empty() || !gems->TestWithdrawal(price)) return;

  std::vector<size_t> order(candidates.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  GlobalRandomizer global;
  ::Randomizer& random = randomizer ? *randomizer : static_cast<::Randomizer&>(global);
  // Shuffles from the back, which needs Range to leave out its upper bound. With [0, 1, 2],
  // drawing 0 gives [2, 1, 0]; drawing 1 then swaps that place with itself. The last entry, 0,
  // wins, and the others flash in the order 2, 1.
  for (size_t i = order.size(); i > 1; --i)
    std::swap(order[i - 1], order[static_cast<size_t>(random.Range(0, static_cast<int32_t>(i)))]);
  GDEShopItemData winner = candidates[order.back()]->Data();
  {
    // The gems and the prize are one step, taken now; the flashes only reveal it.
    GameDataManager::SaveBatch batch;
    CurrencyFlowReason reason("UnlockRandom", page->Name());
    if (!gems->Withdraw(price)) return;
    winner.SetIsPurchased(true);
    winner.SetIsNew(true);
  }
  GameAnalytics::NewResourceEvent(GAResourceFlowType::Source, CategoryName(GDEShopItemExtensions::Category(winner)), 1,
                                  "UnlockRandom", RarityOf(winner));
  // Set after the payment, as a refused one returns above and would leave the shop locked. The
  // callback clears it when the reveal ends.
  unlockingRandom_ = true;
  RefreshUnlockRandomButton();
  StartRoutine(UnlockRandomIE(std::move(candidates), std::move(order), [this] {
    unlockingRandom_ = false;
    UpdateCanAffordUnlockValue();
    RefreshUnlockRandomButton();
  }));
}

// Takes its lists by value, so they live in the coroutine's frame across the waits. Four
// candidates give three flashes, each followed by kFlashSeconds; a single candidate is revealed
// without waiting.
engine::Routine ShopController::UnlockRandomIE(std::vector<engine::Ref<ShopItemCell>> elements,
                                               std::vector<size_t> order, std::function<void()> callback) {
  ShopView* view = shopView.Get();
  engine::PageScroller* scroller = view ? view->Scroller() : nullptr;
  // Scrolling is held so that the page with the flashing cells stays in view until the winner is
  // shown.
  if (scroller) scroller->SetEnabled(false);
  const size_t winner = order.back();
  for (size_t index : order) {
    if (index == winner) continue;
    if (ShopItemCell* cell = elements[index].Get()) cell->Flash();
    co_await engine::WaitSeconds(kFlashSeconds);
  }
  // A cell that is gone skips only the reveal and its event, as the item is already owned.
  if (ShopItemCell* cell = elements[winner].Get()) {
    const GDEShopItemData item = cell->Data();
    UnlockShopItem(*cell, kSkinsEquippedOnUnlock);
    GameAnalytics::NewDesignEvent(fmt::format("Skins:{}:{}:Unlocked:Paid", RarityOf(item), item.key()));
  }
  callback();
  if (scroller) scroller->SetEnabled(true);
}

// The callers have already marked the item as owned, so the first two writes normally change
// nothing; what remains is equipping it and playing the cell's reaction.
void ShopController::UnlockShopItem(ShopItemCell& unlockedElement, bool select) {
  GDEShopItemData item = unlockedElement.Data();
  {
    GameDataManager::SaveBatch batch;
    item.SetIsPurchased(true);
    item.SetIsNew(true);
    // Comes after SetIsNew(true), because equipping clears that mark: an item put on at once does
    // not count as new.
    if (select) SetSelectedItem(item);
  }
  unlockedElement.Purchased();
  unlockedElement.Refresh();
}

void ShopController::SetSelectedItem(const GDEShopItemData& itemData) {
  ShopItemPageCollection* category = Category();
  if (!category) return;
  // Read before the selection changes, since afterwards the category would return the new item and
  // the old cell would keep its mark.
  const GDEShopItemData before = category->SelectedItem();
  if (!before.key().empty())
    if (ShopItemCell* cell = GetItemView(before.key())) cell->Deselect();
  category->SelectedItem(itemData);
  // An empty item only clears the selection, with no cell to mark and no event to send.
  if (itemData.key().empty()) return;
  // The parameter is const, so a copy does the writing. Both are views of the same key, so the
  // cleared mark shows in the cell too.
  GDEShopItemData worn = itemData;
  worn.SetIsNew(false);
  if (ShopItemCell* cell = GetItemView(itemData.key())) cell->Select();
  GameAnalytics::NewDesignEvent(
      fmt::format("Skins:{}:{}:Equipped", RarityOf(itemData), itemData.key()));
}

}  // namespace Orvn
