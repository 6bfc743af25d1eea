/*
 * Applies theme, title, tabs and unlock mode to the parts of the shop screen and keeps its pages
 * and page dots in step. Pages live in the scroller and dots under `pagination`, two separate
 * lists that the add and remove methods change together. SetSize grows or shrinks both from the
 * back and then relights the dots, while a direct AddPageAtIndex or RemoveLast leaves that to the
 * caller.
 */
#include "game/shop/ShopView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace Orvn {

int ShopView::ActivePageIndex() const { return Scroller() ? Scroller()->CurrentPage() : 0; }
int ShopView::NumberOfPages() const { return Scroller() ? Scroller()->PageCount() : 0; }

void ShopView::ApplyTheme(const ShopViewColorTheme* theme) {
  if (!theme) return;
  // Copied by value into the screen's own theme, so that whatever is bound to its shared variables
  // follows; the pictures below are painted directly.
  if (currentTheme) currentTheme->Copy(*theme);
  for (auto& image : primaryImages)
    if (engine::Image* i = image.Get()) i->color = theme->Color01();
  for (auto& image : secondaryImages)
    if (engine::Image* i = image.Get()) i->color = theme->Color02();
}

void ShopView::SetTitle(const std::string& text) {
  if (engine::Label* l = title.Get()) l->text = text;
}

// contextIndex is an UnlockMode as a number. An index that matches no child hides every panel, and
// any value but Buy shows the gems.
void ShopView::EnableContext(int contextIndex) {
  const bool buy = contextIndex == static_cast<int>(UnlockMode::Buy);
  if (engine::GameObject* e = emeraldAccount.Get()) e->SetActive(buy);
  if (engine::GameObject* g = gemsAccount.Get()) g->SetActive(!buy);
  engine::Transform* container = unlockContextContainer.Get();
  if (!container) return;
  const auto& panels = container->children();
  for (size_t i = 0; i < panels.size(); ++i) panels[i]->gameObject().SetActive(static_cast<int>(i) == contextIndex);
}

void ShopView::AddPageToBack(const engine::Prefab& pagePrefab) { AddPageAtIndex(pagePrefab, NumberOfPages()); }

void ShopView::AddPageAtIndex(const engine::Prefab& pagePrefab, int index) {
  if (!Scroller()) return;
  // Dots come from one prefab and are lit by position, so a new one needs no index even when its
  // page goes in the middle.
  if (engine::Transform* dots = pagination.Get(); dots && paginationTogglePrefab)
    scene().Instantiate(paginationTogglePrefab, dots);
  Scroller()->AddPageAtIndex(pagePrefab, index);
}

engine::GameObject* ShopView::GetPage(int index) const { return Scroller() ? Scroller()->GetPage(index) : nullptr; }

void ShopView::RemoveLast() {
  // Destroyed at once rather than later, so that the next pass of SetSize and the relighting after
  // it no longer find this dot.
  if (engine::Transform* dots = pagination.Get(); dots && !dots->children().empty())
    scene().DestroyImmediate(dots->children().back()->gameObject());
  if (Scroller() && Scroller()->PageCount() > 0) Scroller()->RemoveLast();
}

void ShopView::SetSize(int size, const engine::Prefab& pagePrefab) {
  while (NumberOfPages() < size) AddPageToBack(pagePrefab);
  while (NumberOfPages() > size) RemoveLast();
  RefreshPagination();
}

void ShopView::OnTabClicked(int tabIndex) {
  if (Handler) Handler->OnTabClicked(tabIndex);
}

void ShopView::SelectTab(int tabIndex) {
  // An index that matches no tab leaves all of them in tabColor.
  for (size_t i = 0; i < tabImages.size(); ++i)
    if (engine::Image* image = tabImages[i].Get())
      image->color = static_cast<int>(i) == tabIndex ? selectedTabColor : tabColor;
}

void ShopView::RefreshPagination() {
  engine::Transform* dots = pagination.Get();
  if (!dots) return;
  const int active = ActivePageIndex();
  const auto& children = dots->children();
  // Only the alpha changes, so a dot keeps its own hue: with three dots and page 1 shown, the
  // alphas are 0.35, 1 and 0.35.
  for (size_t i = 0; i < children.size(); ++i)
    if (auto* image = children[i]->gameObject().GetComponent<engine::Image>())
      image->color.a = static_cast<int>(i) == active ? 1.0f : 0.35f;
}

}  // namespace Orvn
