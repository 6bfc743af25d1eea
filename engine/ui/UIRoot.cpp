/*
 * Manages one canvas: its scale, the panels below it, the history of shown panels, the
 * notification queue and pointer input. Panel calls look names up in a cached list in tree order
 * and pass on to UIElement. Notifications are built under the root and either open at once or wait
 * in pending_ until NotificationClosed lets the next one through. Pointer input runs PointerDown,
 * PointerMove, PointerUp; a press turns into a drag once it moves far enough, and otherwise may
 * end as a click.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {
std::vector<UIRoot*>& Roots() {
  static std::vector<UIRoot*> roots;
  return roots;
}

bool Usable(const UIElement* e) { return e && !e->IsDestroying() && !e->gameObject().IsDestroying(); }

// The panels below `root` (its own included), those being destroyed too, in the order
// GetComponentsInChildren<UIElement>(true) finds them: picked from every panel there is and
// sorted by where each sits, not found by type-checking every component of the tree.
void CollectElements(const GameObject& root, std::vector<UIElement*>& out) {
  // A panel's place: the sibling index of each object on the way down from the root, then its
  // index among its object's components. An object's own components come before its children.
  constexpr uint32_t kChild = 1u << 31;
  // All keys share one vector and each panel holds a range of it, which saves an allocation per
  // panel. Indices are stored rather than pointers because the vector grows.
  struct Placed {
    UIElement* element;
    size_t from, to;  // its key in `keys`
  };
  std::vector<Placed> placed;
  std::vector<uint32_t> keys;
  const Transform* top = &root.transform();
  // Every panel is on its object from the moment it exists: AddComponent attaches what it makes.
  for (UIElement* e : UIElement::All()) {
    const Transform* t = &e->transform();
    while (t && t != top) t = t->parent();
    if (!t) continue;  // another tree
    const size_t from = keys.size();
    for (t = &e->transform(); t != top; t = t->parent()) {
      const auto& siblings = t->parent()->children();
      // The high bit makes a child step sort after any component index at the same depth. A panel
      // that is component 2 of the root has key [2], one on the first child has [kChild, 0], so
      // the root's own comes first.
      keys.push_back(kChild + static_cast<uint32_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()));
    }
    // The climb gathered indices from the panel upwards, but the comparison needs them from the
    // root down.
    std::reverse(keys.begin() + static_cast<std::ptrdiff_t>(from), keys.end());
    const auto& components = e->gameObject().components();
    keys.push_back(static_cast<uint32_t>(
        std::find_if(components.begin(), components.end(), [e](auto& c) { return c.get() == e; }) - components.begin()));
    placed.push_back({e, from, keys.size()});
  }
  std::sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) {
    return std::lexicographical_compare(keys.begin() + static_cast<std::ptrdiff_t>(a.from),
                                        keys.begin() + static_cast<std::ptrdiff_t>(a.to),
                                        keys.begin() + static_cast<std::ptrdiff_t>(b.from),
                                        keys.begin() + static_cast<std::ptrdiff_t>(b.to));
  });
  for (const Placed& p : placed) out.push_back(p.element);
}

// Whether pointer input stops at this object.
bool TakesPointer(const GameObject& go) {
  for (auto& c : go.components()) {
    // A disabled component does not stop the pointer, though another one on the same object still
    // may.
    if (!c->enabled() || c->IsDestroying()) continue;
    if (dynamic_cast<const Button*>(c.get()) || dynamic_cast<const Toggle*>(c.get()) ||
        dynamic_cast<const IDragHandler*>(c.get()))
      return true;
    if (auto* img = dynamic_cast<const Image*>(c.get()); img && img->raycastTarget) return true;
  }
  return false;
}
}  // namespace

void UIRoot::OnEnable() {
  auto& r = Roots();
  // Removing first keeps a root from being listed twice; a root enabled again goes to the end,
  // which matters because Main takes the front.
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  r.push_back(this);
}

void UIRoot::OnDisable() {
  auto& r = Roots();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

UIRoot* UIRoot::Main() { return Roots().empty() ? nullptr : Roots().front(); }

float UIRoot::ScaleFactor() const {
  float sx = static_cast<float>(Screen::width()) / std::max(1.0f, referenceResolution.x);
  float sy = static_cast<float>(Screen::height()) / std::max(1.0f, referenceResolution.y);
  // The smaller ratio makes the whole reference area fit. A 1600x1200 screen with reference
  // 800x400 has ratios 2 and 3, so the factor is 2 and the canvas is 800x600: the spare room goes
  // to the height.
  return std::min(sx, sy);
}

Vector2 UIRoot::CanvasSize() const {
  float s = ScaleFactor();
  return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Vector2 UIRoot::ScreenToCanvas(const Vector2& screen) const { return screen / ScaleFactor(); }
Vector2 UIRoot::CanvasToScreen(const Vector2& canvas) const { return canvas * ScaleFactor(); }
Rect UIRoot::CanvasToScreen(const Rect& r) const {
  float s = ScaleFactor();
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// ---- panels ----

const std::vector<UIElement*>& UIRoot::AllElements() const {
  const uint64_t version = gameObject().hierarchyVersion();
  // The list is rebuilt only when the hierarchy version has moved. It holds panels being destroyed
  // too, so callers filter with Usable on each read.
  if (!elementsKnown_ || elementsVersion_ != version) {
    elements_.clear();
    CollectElements(gameObject(), elements_);
    elementsVersion_ = version;
    elementsKnown_ = true;
  }
  return elements_;
}

// Returns a copy, so hiding panels in a loop is not upset when a listener changes the tree and the
// cached list is rebuilt.
std::vector<UIElement*> UIRoot::Elements() const {
  std::vector<UIElement*> all;
  for (UIElement* e : AllElements())
    if (Usable(e)) all.push_back(e);
  return all;
}

UIElement* UIRoot::FindElement(std::string_view name, std::string_view category) const {
  for (UIElement* e : AllElements())
    if (Usable(e) && e->Name() == name && e->category == category) return e;
  return nullptr;
}

// When several panels share the name, the first in tree order wins, whatever its category.
UIElement* UIRoot::FindElement(std::string_view name) const {
  for (UIElement* e : AllElements())
    if (Usable(e) && e->Name() == name) return e;
  return nullptr;
}

bool UIRoot::ShowElement(std::string_view name, std::string_view category, ShowOptions options) {
  UIElement* e = FindElement(name, category);
  if (!e) {
    LogWarning(fmt::format("No UI element \"{}\" in category \"{}\" to show", name, category));
    return false;
  }
  Show(*e, options);
  return true;
}

void UIRoot::Show(UIElement& element, ShowOptions options) {
  // The others are hidden before this panel shows, and hideAllOthers takes precedence over the
  // category option. The panel itself is excepted, so it does not get a hide first.
  if (options.hideAllOthers)
    HideAll(options.immediate, &element);
  else if (options.hideOthersInCategory)
    HideCategory(element.category, options.immediate, &element);
  // Showing the panel already on top adds no second entry, so one Back is enough to leave it.
  if (options.addToHistory && HistoryTop() != &element) history_.emplace_back(&element);
  element.Show(options.immediate);
}

bool UIRoot::HideElement(std::string_view name, std::string_view category, bool immediate) {
  UIElement* e = FindElement(name, category);
  if (!e) {
    LogWarning(fmt::format("No UI element \"{}\" in category \"{}\" to hide", name, category));
    return false;
  }
  e->Hide(immediate);
  return true;
}

void UIRoot::HideCategory(std::string_view category, bool immediate, const UIElement* except) {
  for (UIElement* e : Elements())
    if (e != except && e->category == category && e->IsVisible()) e->Hide(immediate);
}

void UIRoot::HideAll(bool immediate, const UIElement* except) {
  for (UIElement* e : Elements())
    if (e != except && e->IsVisible()) e->Hide(immediate);
}

bool UIRoot::IsVisible(std::string_view name, std::string_view category) const {
  UIElement* e = FindElement(name, category);
  return e && e->IsVisible();
}

// ---- history ----

UIElement* UIRoot::HistoryTop() const {
  for (auto it = history_.rbegin(); it != history_.rend(); ++it)
    if (Usable(it->Get())) return it->Get();
  return nullptr;
}

size_t UIRoot::HistoryDepth() const {
  return static_cast<size_t>(std::count_if(history_.begin(), history_.end(), [](auto& r) { return Usable(r.Get()); }));
}

bool UIRoot::Back(bool immediate) {
  history_.erase(std::remove_if(history_.begin(), history_.end(), [](auto& r) { return !Usable(r.Get()); }),
                 history_.end());
  // Going back needs a panel to return to, so the last entry stays. With A then B in the history,
  // Back hides B, shows A and leaves just A; a further Back returns false.
  if (history_.size() < 2) return false;
  UIElement* top = history_.back().Get();
  history_.pop_back();
  top->Hide(immediate);
  history_.back()->Show(immediate);
  return true;
}

// ---- notifications ----

UINotification& UIRoot::ShowNotification(const Prefab& prefab, NotificationOptions options) {
  // A queued notification also waits when others are pending, which keeps the queue in order. An
  // unqueued one opens regardless.
  bool openNow = !options.queued || (open_.empty() && pending_.empty());
  UINotification* n = nullptr;
  scene().Build(
      (prefab.name.empty() ? std::string("Notification") : prefab.name) + "(Clone)",
      [&](GameObject& root) {
        if (prefab.build) prefab.build(root);
        if (!root.GetComponent<UIRect>()) root.AddComponent<UIRect>().Stretch();
        n = root.GetComponent<UINotification>();
        if (!n) n = &root.AddComponent<UINotification>();
        // A waiting notification stays asleep until its turn.
        if (!openNow) root.SetActive(false);
      },
      &transform());
  // The fields are filled in before Open, which copies title and message into the labels.
  n->root_ = Ref<UIRoot>(this);
  n->title = std::move(options.title);
  n->message = std::move(options.message);
  n->duration = options.duration;
  n->queued = options.queued;
  if (openNow) {
    // Listed before Open runs, so if an onShown listener closes it at once, NotificationClosed
    // finds the entry and removes it.
    open_.emplace_back(n);
    n->Open();
  } else {
    pending_.emplace_back(n);
  }
  return *n;
}

UINotification* UIRoot::OpenNotification() const {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it)
    if (UINotification* n = it->Get(); n && n->IsOpen()) return n;
  return nullptr;
}

bool UIRoot::OnlyShowing(std::string_view name) const {
  if (OpenNotification()) return false;
  // The name compared here is the object's, not the one from UIElement::Name. Panels inside an
  // inactive parent do not count as showing.
  for (UIElement* e : Elements())
    if (e->IsVisible() && e->gameObject().activeInHierarchy() && e->gameObject().name() != name) return false;
  return true;
}

size_t UIRoot::PendingNotificationCount() const {
  return static_cast<size_t>(std::count_if(pending_.begin(), pending_.end(), [](auto& r) {
    return r.Get() && r->state() == NotificationState::Pending;
  }));
}

void UIRoot::NotificationClosed(UINotification& n) {
  // Besides the closed notification this sweeps out entries whose object is gone or already
  // closed, since a stale entry in open_ would hold up the queue.
  auto drop = [&n](auto& list) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&n](auto& r) {
                                return !r.Get() || r.Get() == &n || r->state() == NotificationState::Closed;
                              }),
               list.end());
  };
  drop(open_);
  drop(pending_);
  // A root being torn down opens nothing more.
  if (IsDestroying() || gameObject().IsDestroying()) return;
  OpenNextQueued();
}

void UIRoot::OpenNextQueued() {
  // Entries that died or closed while waiting are skipped. The front is popped before Open, so if
  // a listener closes the notification and this method runs again inside the call, the same entry
  // is not opened twice; the loop condition is then checked afresh.
  while (open_.empty() && !pending_.empty()) {
    UINotification* n = pending_.front().Get();
    pending_.pop_front();
    if (!n || n->state() != NotificationState::Pending || n->gameObject().IsDestroying()) continue;
    open_.emplace_back(n);
    n->Open();
  }
}

// ---- bots and pointer ----

namespace {
// Depth first, in child order: the first active object of that name below `t`.
GameObject* FindActiveBelow(const Transform& t, std::string_view name) {
  for (Transform* c : t.children()) {
    GameObject& go = c->gameObject();
    // An inactive object hides its whole subtree from the search.
    if (!go.activeInHierarchy() || go.IsDestroying()) continue;
    if (go.name() == name) return &go;
    if (GameObject* found = FindActiveBelow(*c, name)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* UIRoot::FindObject(std::string_view nameOrPath) const {
  // A slash means a path, resolved from this root by Transform::Find; a plain name is searched at
  // any depth. Either way an inactive object counts as not found.
  if (nameOrPath.find('/') != std::string_view::npos) {
    Transform* t = transform().Find(nameOrPath);
    return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
  }
  return FindActiveBelow(transform(), nameOrPath);
}

bool UIRoot::Culls(const GameObject& o) const {
  // Layer 5 tests bit 32 of the mask. Masking with 31 keeps the shift within the width of the
  // integer.
  return (static_cast<unsigned>(cullingMask) & (1u << (o.layer() & 31))) == 0;
}

bool UIRoot::Press(std::string_view nameOrPath) {
  GameObject* go = FindObject(nameOrPath);
  if (!go) {
    LogWarning(fmt::format("No active UI object \"{}\" to press", nameOrPath));
    return false;
  }
  if (Culls(*go)) {
    LogWarning(fmt::format("UI object \"{}\" is on a layer the interface does not show", nameOrPath));
    return false;
  }
  // An object with both gets its button pressed; the toggle is then not tried, even if the button
  // refuses.
  if (Button* b = go->GetComponent<Button>()) {
    if (b->Click()) return true;
  } else if (Toggle* t = go->GetComponent<Toggle>()) {
    if (t->Click()) return true;
  } else {
    LogWarning(fmt::format("UI object \"{}\" has no button or toggle to press", nameOrPath));
    return false;
  }
  LogWarning(fmt::format("UI object \"{}\" is not interactable", nameOrPath));
  return false;
}

GameObject* UIRoot::HitTest(const Vector2& screenPoint) const {
  Vector2 p = ScreenToCanvas(screenPoint);
  GameObject* hit = nullptr;
  // Pre-order is drawing order: the last hit is the topmost.
  std::function<void(const Transform&)> walk = [&](const Transform& t) {
    for (Transform* c : t.children()) {
      GameObject& go = c->gameObject();
      if (!go.activeInHierarchy() || go.IsDestroying()) continue;
      // Children are walked even when this object is no target or does not contain the point,
      // because a child may lie outside its parent's rect.
      if (const UIRect* r = go.GetComponent<UIRect>();
          r && !Culls(go) && TakesPointer(go) && r->WorldRect().Contains(p))
        hit = &go;
      walk(*c);
    }
  };
  walk(transform());
  return hit;
}

GameObject* UIRoot::ClickTargetOf(GameObject* hit) const {
  // Climbing from the hit lets an image or label inside a button act for the button. The walk ends
  // before the root, whose own components are not considered.
  for (Transform* t = hit ? &hit->transform() : nullptr; t && t != &transform(); t = t->parent()) {
    GameObject& go = t->gameObject();
    if (go.GetComponent<Button>() || go.GetComponent<Toggle>()) return &go;
  }
  return nullptr;
}

// Picks the nearest handler at or above the hit that is active and enabled. `owner` is written
// only when one is found.
IDragHandler* UIRoot::DragHandlerOf(GameObject* hit, Component** owner) const {
  for (Transform* t = hit ? &hit->transform() : nullptr; t && t != &transform(); t = t->parent())
    for (auto& c : t->gameObject().components())
      if (auto* d = dynamic_cast<IDragHandler*>(c.get()); d && c->isActiveAndEnabled()) {
        *owner = c.get();
        return d;
      }
  return nullptr;
}

static bool ClickObject(GameObject* go) {
  if (!go) return false;
  if (Button* b = go->GetComponent<Button>()) return b->Click();
  if (Toggle* t = go->GetComponent<Toggle>()) return t->Click();
  return false;
}

bool UIRoot::Click(const Vector2& screenPoint) { return ClickObject(ClickTargetOf(HitTest(screenPoint))); }

void UIRoot::PointerDown(const Vector2& screenPoint) {
  pointerDown_ = true;
  // Keeps what was pressed, not its click target, because a drag and a click climb from it to
  // different components.
  pressed_ = Ref<GameObject>(HitTest(screenPoint));
  pressPoint_ = lastPoint_ = screenPoint;
  drag_ = nullptr;
  dragOwner_.Reset();
}

void UIRoot::PointerMove(const Vector2& screenPoint) {
  if (!pointerDown_) return;
  // The threshold is measured in screen units from the press point, not from the previous move, so
  // slow movement adds up to a drag.
  if (!drag_ && glm::length(screenPoint - pressPoint_) >= dragThreshold) {
    Component* owner = nullptr;
    if (IDragHandler* d = DragHandlerOf(pressed_.Get(), &owner)) {
      drag_ = d;
      dragOwner_ = Ref<Component>(owner);
      drag_->OnBeginDrag();
      // Rewinding to the press point lets the first OnDrag cover the whole way. With a threshold
      // of 10, a press at 100 followed by moves to 104 and 112 reports 12, not 8.
      lastPoint_ = pressPoint_;
    }
  }
  // drag_ is a raw pointer, so dragOwner_ is checked before each use in case the component was
  // destroyed during the drag.
  if (drag_ && dragOwner_) drag_->OnDrag(ScreenToCanvas(screenPoint) - ScreenToCanvas(lastPoint_));
  lastPoint_ = screenPoint;
}

bool UIRoot::PointerUp(const Vector2& screenPoint) {
  if (!pointerDown_) return false;
  // Feeds the release point through as a last move, so a drag gets its final stretch and a release
  // past the threshold can still begin a drag instead of clicking.
  PointerMove(screenPoint);
  pointerDown_ = false;
  if (drag_) {
    if (dragOwner_) drag_->OnEndDrag();
    drag_ = nullptr;
    dragOwner_.Reset();
    return false;
  }
  // No drag began: a click, when released over the button it pressed.
  GameObject* target = ClickTargetOf(pressed_.Get());
  // Targets are compared rather than hits, so pressing a button's label and releasing on its
  // background still clicks.
  if (!target || ClickTargetOf(HitTest(screenPoint)) != target) return false;
  return ClickObject(target);
}

}  // namespace engine
