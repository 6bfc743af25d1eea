#pragma once
// The shop screen: the page scroller with its page dots, the title, the colour theme the
// screen's colours follow, the currency bar and one unlock-context panel per unlock mode
// (child i of unlockContextContainer belongs to UnlockMode i). It forwards tab taps to
// its Handler, the controller.
#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageScroller.h"
#include "game/shop/GDEShopItemData.h"
#include "game/shop/IShopViewHandler.h"
#include "game/shop/ShopViewColorTheme.h"

namespace Orvn {

class ShopView final : public engine::Component {
 public:
  engine::Ref<ShopViewColorTheme> currentTheme;
  engine::Ref<engine::Label> title;
  // The currency bar shows one of the two: emeralds on Buy pages, gems on the others.
  engine::Ref<engine::GameObject> emeraldAccount;
  engine::Ref<engine::GameObject> gemsAccount;
  engine::Prefab paginationTogglePrefab;
  engine::Ref<engine::Transform> pagination;  // where the page dots go
  engine::Ref<engine::PageScroller> shopPagesScroller;
  engine::Ref<engine::Transform> unlockContextContainer;
  IShopViewHandler* Handler = nullptr;
  // Pictures painted in the theme's first and second colour.
  std::vector<engine::Ref<engine::Image>> primaryImages, secondaryImages;
  // The category tabs, in category order: the shown one is lit.
  std::vector<engine::Ref<engine::Image>> tabImages;
  engine::Color tabColor{0.30f, 0.38f, 0.62f, 1.0f};
  engine::Color selectedTabColor{1.0f, 0.76f, 0.18f, 1.0f};

  engine::PageScroller* Scroller() const { return shopPagesScroller.Get(); }
  int ActivePageIndex() const;
  int NumberOfPages() const;
  void ApplyTheme(const ShopViewColorTheme* theme);
  void SetTitle(const std::string& text);
  void EnableContext(int contextIndex);
  void AddPageToBack(const engine::Prefab& pagePrefab);
  void AddPageAtIndex(const engine::Prefab& pagePrefab, int index);
  engine::GameObject* GetPage(int index) const;
  void RemoveLast();
  void SetSize(int size, const engine::Prefab& pagePrefab);
  void OnTabClicked(int tabIndex);
  void SelectTab(int tabIndex);
  // Lights the dot of the shown page.
  void RefreshPagination();

  std::string TypeName() const override { return "ShopView"; }
};

}  // namespace Orvn
