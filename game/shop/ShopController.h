#pragma once
// The shop: a tab per category, the category's pages of item cells, and the three ways
// to get an item: emeralds on Buy pages, rewarded ads on WatchAds pages, and a random
// unlock with gems on Shop pages (cells flash in turn, the winner is revealed as new and
// left unequipped). Tapping an owned item wears it; the hero on the shop stage shows it.
//
// Guarantees: a payment and what it buys are saved in the same step, before any animation
// (the random unlock draws and unlocks its winner when it takes the gems, and only reveals
// it after the flashes), so quitting at any moment neither loses the gems nor pays twice;
// gems are taken only when the page has an item left to win; while a random unlock runs,
// cells, tabs and further unlock taps are ignored and the pages are not rebuilt; every
// payment is a resource event (the account's sink, and a source for the item won).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "game/economy/CurrencyAccount.h"
#include "game/hero/camera/CameraFollowOffsetStates.h"
#include "game/shop/IShopViewHandler.h"
#include "game/shop/ShopItemPageCollection.h"
#include "game/shop/ShopItemView.h"
#include "game/shop/ShopView.h"
#include "game/shop/UnlockRandomButton.h"

class Randomizer;

namespace Orvn {

class AdManager;

class ShopController final : public engine::Component,
                             public IShopViewHandler,
                             public MVC::Shared::IViewBaseDelegate<ShopItemCell, GDEShopItemData> {
 public:
  static constexpr float kFlashSeconds = 0.2f;
  static constexpr bool kSkinsEquippedOnUnlock = false;  // SKINS_EQUIPPED_ON_UNLOCK

  std::vector<engine::Ref<ShopItemPageCollection>> categories;
  int selectedCategory = 0;
  engine::Ref<ShopView> shopView;
  engine::Prefab pageViewPrefab;
  // The cell templates by the name a page kind's cellPrefab gives.
  std::map<std::string, engine::Prefab> cellPrefabs;
  engine::Ref<CurrencyAccount> emeraldAccount;
  engine::Ref<CurrencyAccount> gemsAccount;
  engine::Ref<UnlockRandomButton> unlockRandomButton;
  engine::Ref<AdManager> adManager;
  // The shop stage's camera: its state follows the shown category.
  engine::Ref<CameraFollowOffsetStates> shopCamera;
  // The page kind the current level names, if any: the shop opens on that kind of page.
  std::function<const RarityAsset*()> relatedShopCategory;
  // Shown for a moment when a purchase is refused.
  engine::Ref<engine::Label> messageLabel;
  // Tells the menu's shop button whether there is something to unlock or to see.
  std::function<void(bool)> onCanAffordAnUnlockChanged;
  // The random unlock's draw (the global source when unset).
  ::Randomizer* randomizer = nullptr;

  bool CanAffordAnUnlock() const { return canAffordAnUnlock_; }
  bool IsShopOpen() const { return isShopOpen_; }
  bool UnlockingRandom() const { return unlockingRandom_; }
  ShopItemPageCollection* Category() const;
  ShopItemPage* CurrentPage() const;

  void Start() override;
  void OnDestroy() override;

  void OnShopOpen();
  void OnShopClosed();
  void HandleBalanceChangedEvent();
  void OnTabClicked(int tabIndex) override;
  void SetCategory(int category);
  void OnPanelChanged(int newPanel);

  void ShopItemCellClicked(ShopItemCell& cell);
  void UnlockRandomButtonClicked();
  void UnlockShopItem(ShopItemCell& unlockedElement, bool select);
  void SetSelectedItem(const GDEShopItemData& itemData);
  ShopItemCell* GetItemView(const std::string& key) const;

  void PopulatePages();
  void RefreshActiveView();
  void RefreshUnlockRandomButton();
  void UpdateCanAffordUnlockValue();
  float CurrentViewUnlockPrice() const;
  ShopItemPage* GetFirstViewWithNewUnlocks(ShopItemPageCollection& category) const;
  ShopItemView* ActiveView() const;

  ShopItemCell* RefreshCell(MVC::Shared::ViewBase<ShopItemCell, GDEShopItemData>& view, size_t viewIndex) override;

  std::string TypeName() const override { return "ShopController"; }

 private:
  engine::Routine UnlockRandomIE(std::vector<engine::Ref<ShopItemCell>> elements, std::vector<size_t> order,
                                 std::function<void()> callback);
  void WatchAdFor(const GDEShopItemData& item);
  void Buy(ShopItemCell& cell);
  void Refuse(const std::string& message);
  void ScrollToPageOfKind(const RarityAsset* kind);
  int IndexOf(const ShopItemPage* page) const;

  std::vector<engine::Ref<ShopItemView>> shopViews_;
  bool isShopOpen_ = false;
  bool unlockingRandom_ = false;
  bool adInFlight_ = false;
  bool canAffordAnUnlock_ = false;
  bool started_ = false;
  int transactionListener_ = -1;
  int itemListener_ = -1;
  engine::RoutineHandle messageRoutine_{};
};

// "Common", "UnCommon", "Rare", "VeryRare"; "Character", "RollerSkates".
const char* RarityName(Rarity rarity);
const char* CategoryName(ShopItemCategory category);

}  // namespace Orvn
