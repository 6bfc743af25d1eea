/*
 * Keeps a fractional scroll position over a row of pages and turns it into page anchors. Dragging
 * changes position_ directly; letting go picks a page through GoToPage, and Update then eases
 * position_ from from_ to current_. Dragging and settling exclude each other, since starting
 * either one clears the other's flag. The page list is rebuilt from the live children on each use,
 * so indices hold only until pages are added or removed.
 */
#include "engine/ui/PageScroller.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UIRect.h"

namespace engine {

Transform& PageScroller::Content() const { return content ? *content : transform(); }

std::vector<GameObject*> PageScroller::Pages() const {
  std::vector<GameObject*> out;
  for (Transform* c : Content().children())
    if (!c->gameObject().IsDestroying()) out.push_back(&c->gameObject());
  return out;
}

int PageScroller::PageCount() const { return static_cast<int>(Pages().size()); }

GameObject* PageScroller::GetPage(int index) const {
  auto pages = Pages();
  return index >= 0 && index < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(index)] : nullptr;
}

// current_ is stored before the event runs, so listeners already see the new page. Choosing the
// same page again raises no event.
void PageScroller::SetCurrent(int index) {
  if (index == current_) return;
  current_ = index;
  onPageChanged.Invoke(index);
}

// Settling starts from wherever the scroll is now, so a call in mid-animation does not jump. With
// no pages the index becomes 0.
void PageScroller::GoToPage(int index, bool immediate) {
  int count = PageCount();
  index = count == 0 ? 0 : Mathf::Clamp(index, 0, count - 1);
  dragging_ = false;
  if (immediate || snapDuration <= 0.0f) {
    position_ = static_cast<float>(index);
    settling_ = false;
  } else {
    from_ = position_;
    t_ = 0.0f;
    settling_ = position_ != static_cast<float>(index);
  }
  SetCurrent(index);
  Layout();
}

GameObject& PageScroller::AddPage(const Prefab& page) { return AddPageAtIndex(page, PageCount()); }

GameObject& PageScroller::AddPageAtIndex(const Prefab& page, int index) {
  int count = PageCount();
  index = Mathf::Clamp(index, 0, count);
  GameObject& go = scene().Instantiate(page, &Content());
  if (!go.GetComponent<UIRect>()) go.AddComponent<UIRect>();
  // Siblings being destroyed still sit among the children; count live pages only.
  auto pages = Pages();
  // The new page is already last in the list, hence the minus one. Adding at 1 to three pages
  // gives four entries, and 1 < 3, so it takes the sibling index of the page now at 1.
  size_t sibling = index < static_cast<int>(pages.size()) - 1 ? pages[static_cast<size_t>(index)]->transform().GetSiblingIndex()
                                                               : go.transform().GetSiblingIndex();
  go.transform().SetSiblingIndex(sibling);
  // The shown page keeps showing when a page goes in before it.
  if (index <= current_ && count > 0) {
    // from_ shifts too, so a settle in progress keeps its course. The count check stops the very
    // first page from pushing current_ to 1.
    ++current_;
    position_ += 1.0f;
    from_ += 1.0f;
  }
  Layout();
  return go;
}

void PageScroller::RemovePage(int index) {
  GameObject* page = GetPage(index);
  if (!page) return;
  scene().Destroy(*page);
  int count = PageCount();
  // Steps back when a page before the shown one goes, or when the shown one was last. With three
  // pages and page 1 shown, removing page 0 makes it page 0.
  if (index < current_ || current_ >= count) {
    position_ -= 1.0f;
    from_ -= 1.0f;
    if (position_ < 0.0f) position_ = 0.0f;
    SetCurrent(std::max(0, current_ - 1));
  }
  Layout();
}

void PageScroller::RemoveLast() { RemovePage(PageCount() - 1); }

void PageScroller::Layout() {
  auto pages = Pages();
  for (size_t i = 0; i < pages.size(); ++i) {
    UIRect* r = pages[i]->GetComponent<UIRect>();
    if (!r) r = &pages[i]->AddComponent<UIRect>();
    // Anchors are fractions of the parent: at scroll 1.5, page 1 starts at -0.5 and page 2 at 0.5.
    float left = static_cast<float>(i) - position_;
    r->anchorMin = {left, 0.0f};
    r->anchorMax = {left + 1.0f, 1.0f};
    r->anchoredPosition = {0.0f, 0.0f};
    r->sizeDelta = {0.0f, 0.0f};
  }
}

void PageScroller::OnBeginDrag() {
  if (!isActiveAndEnabled()) return;
  dragging_ = true;
  settling_ = false;
}

void PageScroller::OnDrag(const Vector2& canvasDelta) {
  if (!dragging_ || !isActiveAndEnabled()) return;
  const UIRect* r = gameObject().GetComponent<UIRect>();
  float width = r ? r->WorldRect().width : 0.0f;
  if (width <= 0.0f) return;
  int count = PageCount();
  // Dragging left brings the next page in.
  position_ = Mathf::Clamp(position_ - canvasDelta.x / width, 0.0f, static_cast<float>(std::max(0, count - 1)));
  Layout();
}

void PageScroller::OnEndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  float moved = position_ - static_cast<float>(current_);
  int target = current_;
  // Past the threshold at least one page turns: with 0.15, a drag of 0.2 rounds to 0 but still
  // moves one page, and 1.6 moves two. GoToPage clamps the result.
  if (moved > swipeThreshold)
    target = current_ + std::max(1, Mathf::RoundToInt(moved));
  else if (moved < -swipeThreshold)
    target = current_ - std::max(1, Mathf::RoundToInt(-moved));
  GoToPage(target);
}

void PageScroller::Update() {
  if (!settling_) return;
  // Halfway through, t_ = 0.5 gives e = 0.75, so three quarters of the way is already covered.
  t_ = snapDuration > 0.0f ? std::min(1.0f, t_ + Time::unscaledDeltaTime() / snapDuration) : 1.0f;
  float e = 1.0f - (1.0f - t_) * (1.0f - t_);  // out-quad
  position_ = Mathf::LerpUnclamped(from_, static_cast<float>(current_), e);
  if (t_ >= 1.0f) {
    position_ = static_cast<float>(current_);
    settling_ = false;
  }
  Layout();
}

}  // namespace engine
