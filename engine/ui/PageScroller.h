#pragma once
// Pages side by side that snap: a swipe (or GoToPage) settles on one page.
//
// The pages are the children of `content` (the scroller's own object when
// unset), laid out left to right, one scroller width each. Dragging moves
// them; letting go turns the page when the drag went past swipeThreshold of a
// page, else settles back. onPageChanged runs when CurrentPage changes, at the
// moment the page is chosen (the settling animation follows). Disabling the
// component stops swipes; code can still change pages.
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class PageScroller : public Component, public IDragHandler {
 public:
  Transform* content = nullptr;
  // Seconds of unscaled time to settle on a page.
  float snapDuration = 0.25f;
  // Fraction of a page a drag must pass to turn the page.
  float swipeThreshold = 0.15f;
  UIEvent<int> onPageChanged;

  int PageCount() const;
  // The page at `index`, or none outside 0..PageCount()-1.
  GameObject* GetPage(int index) const;
  int CurrentPage() const { return current_; }
  // The scroll in pages: 1.5 is halfway between the second and third page.
  float ScrollPosition() const { return position_; }
  bool IsSettling() const { return settling_; }

  // Indices are clamped to the pages there are.
  void GoToPage(int index, bool immediate = false);
  GameObject& AddPage(const Prefab& page);
  GameObject& AddPageAtIndex(const Prefab& page, int index);
  void RemovePage(int index);
  void RemoveLast();

  // Places every page for the current scroll (done after every change).
  void Layout();

  void OnBeginDrag() override;
  void OnDrag(const Vector2& canvasDelta) override;
  void OnEndDrag() override;
  void Update() override;
  std::string TypeName() const override { return "PageScroller"; }

 private:
  Transform& Content() const;
  std::vector<GameObject*> Pages() const;
  void SetCurrent(int index);

  int current_ = 0;
  float position_ = 0.0f;
  float from_ = 0.0f;
  float t_ = 1.0f;
  bool settling_ = false;
  bool dragging_ = false;
};

}  // namespace engine
