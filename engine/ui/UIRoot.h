#pragma once
// The root of a UI tree (a canvas): the object it sits on and everything below
// it are the UI. It lays the tree out in a reference resolution, finds panels
// (UIElement) by name and category, keeps the navigation history, queues
// pop-up notifications, and turns pointer input into clicks and drags.
// It draws nothing: front/ walks the tree and draws each element in its rect.
//
// Canvas space: the reference resolution scaled to fit the screen whole, with
// the spare screen length added to the canvas (a wider window gives a wider
// canvas; anchors decide who stretches). Origin bottom-left, y up.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UINotification.h"

namespace engine {

class IDragHandler;

struct ShowOptions {
  bool immediate = false;
  // Record the panel in the navigation history, so Back returns to it.
  bool addToHistory = false;
  // Hide the other visible panels of the same category.
  bool hideOthersInCategory = false;
  // Hide every other visible panel.
  bool hideAllOthers = false;
};

class UIRoot : public Component {
 public:
  Vector2 referenceResolution{1080.0f, 1920.0f};
  // Screen pixels a press must travel before it becomes a drag instead of a click.
  float dragThreshold = 10.0f;
  // The layers of the tree that are drawn and touched (the interface camera's culling
  // mask, bit n = layer n): an object on a layer outside it is neither drawn nor hit
  // nor pressed. All by default; the debug commands hide the interface with it.
  int cullingMask = ~0;
  bool Culls(const GameObject& o) const;

  // Screen pixels per canvas unit.
  float ScaleFactor() const;
  Vector2 CanvasSize() const;
  Vector2 ScreenToCanvas(const Vector2& screen) const;
  Vector2 CanvasToScreen(const Vector2& canvas) const;
  Rect CanvasToScreen(const Rect& canvas) const;

  // Panels. Lookups see hidden panels too.
  std::vector<UIElement*> Elements() const;
  UIElement* FindElement(std::string_view name, std::string_view category) const;
  // The first panel of that name in any category.
  UIElement* FindElement(std::string_view name) const;
  // No notification is open and no panel shows but the one of that name: the player is on it alone.
  bool OnlyShowing(std::string_view name) const;
  // False (and a warning) when there is no such panel.
  bool ShowElement(std::string_view name, std::string_view category, ShowOptions options = {});
  bool HideElement(std::string_view name, std::string_view category, bool immediate = false);
  void Show(UIElement& element, ShowOptions options = {});
  void HideCategory(std::string_view category, bool immediate = false, const UIElement* except = nullptr);
  void HideAll(bool immediate = false, const UIElement* except = nullptr);
  bool IsVisible(std::string_view name, std::string_view category) const;

  // Navigation history: Back hides the newest recorded panel and shows the one
  // before it; false when there is nothing to go back to.
  bool Back(bool immediate = false);
  UIElement* HistoryTop() const;
  size_t HistoryDepth() const;
  void ClearHistory() { history_.clear(); }

  // Builds the template under the root at once (so the caller can fill it in)
  // and opens it now or, when queued behind an open notification, later.
  UINotification& ShowNotification(const Prefab& prefab, NotificationOptions options = {});
  // The newest open notification, or none.
  UINotification* OpenNotification() const;
  size_t PendingNotificationCount() const;

  // Bots and tests: the first active object below the root with this name (or
  // "a/b" path from the root), and pressing its button or toggle. Pressing
  // something that is missing or not interactable warns and returns false.
  GameObject* FindObject(std::string_view nameOrPath) const;
  bool Press(std::string_view nameOrPath);

  // Pointer input from front/, in screen pixels.
  // The topmost element under the point that takes pointer input, or none.
  GameObject* HitTest(const Vector2& screenPoint) const;
  // A press and release at one point.
  bool Click(const Vector2& screenPoint);
  void PointerDown(const Vector2& screenPoint);
  void PointerMove(const Vector2& screenPoint);
  // Clicks when the pointer did not drag and is released over the button it pressed.
  bool PointerUp(const Vector2& screenPoint);

  // The first enabled root, or none (the game has one).
  static UIRoot* Main();

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "UIRoot"; }

 private:
  friend class UINotification;
  void NotificationClosed(UINotification& n);
  void OpenNextQueued();
  GameObject* ClickTargetOf(GameObject* hit) const;
  IDragHandler* DragHandlerOf(GameObject* hit, Component** owner) const;
  // Every panel below the root, those being destroyed too (callers skip them), in tree
  // order. Kept while the tree's shape is unchanged: each show and hide looks panels up.
  const std::vector<UIElement*>& AllElements() const;

  mutable std::vector<UIElement*> elements_;
  mutable uint64_t elementsVersion_ = 0;
  mutable bool elementsKnown_ = false;

  std::vector<Ref<UIElement>> history_;
  std::deque<Ref<UINotification>> pending_;
  std::vector<Ref<UINotification>> open_;

  Ref<GameObject> pressed_;
  Ref<Component> dragOwner_;
  IDragHandler* drag_ = nullptr;
  Vector2 pressPoint_{0.0f};
  Vector2 lastPoint_{0.0f};
  bool pointerDown_ = false;
};

}  // namespace engine
